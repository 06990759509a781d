// The oceans and the largest seas: where their names stand (latitude, longitude), how large they
// are (a fraction of the globe's radius) and their names in every offered language.

const ocean = (size, at, names) => ({ kind: "ocean", size, at, names });
const sea = (size, at, names) => ({ kind: "sea", size, at, names });

export const WATERS = [
  ocean(0.05, [[20, -150], [-25, -120]], {
    EN: "Pacific Ocean", RU: "Тихий океан", DE: "Pazifischer Ozean", FR: "Océan Pacifique", IT: "Oceano Pacifico",
    ES: "Océano Pacífico", PT: "Oceano Pacífico", TR: "Pasifik Okyanusu", CN: "太平洋", JA: "太平洋", KO: "태평양",
    DA: "Stillehavet", PL: "Ocean Spokojny", NB: "Stillehavet", AR: "المحيط الهادئ" }),
  ocean(0.05, [[30, -42], [-22, -15]], {
    EN: "Atlantic Ocean", RU: "Атлантический океан", DE: "Atlantischer Ozean", FR: "Océan Atlantique",
    IT: "Oceano Atlantico", ES: "Océano Atlántico", PT: "Oceano Atlântico", TR: "Atlas Okyanusu", CN: "大西洋",
    JA: "大西洋", KO: "대서양", DA: "Atlanterhavet", PL: "Ocean Atlantycki", NB: "Atlanterhavet", AR: "المحيط الأطلسي" }),
  ocean(0.05, [[-22, 78]], {
    EN: "Indian Ocean", RU: "Индийский океан", DE: "Indischer Ozean", FR: "Océan Indien", IT: "Oceano Indiano",
    ES: "Océano Índico", PT: "Oceano Índico", TR: "Hint Okyanusu", CN: "印度洋", JA: "インド洋", KO: "인도양",
    DA: "Det Indiske Ocean", PL: "Ocean Indyjski", NB: "Indiahavet", AR: "المحيط الهندي" }),
  ocean(0.04, [[85, -150]], {
    EN: "Arctic Ocean", RU: "Северный Ледовитый океан", DE: "Arktischer Ozean", FR: "Océan Arctique",
    IT: "Oceano Artico", ES: "Océano Ártico", PT: "Oceano Ártico", TR: "Arktik Okyanusu", CN: "北冰洋", JA: "北極海",
    KO: "북극해", DA: "Det Arktiske Ocean", PL: "Ocean Arktyczny", NB: "Nordishavet", AR: "المحيط المتجمد الشمالي" }),
  ocean(0.04, [[-62, 20], [-62, -150]], {
    EN: "Southern Ocean", RU: "Южный океан", DE: "Südlicher Ozean", FR: "Océan Austral", IT: "Oceano Antartico",
    ES: "Océano Austral", PT: "Oceano Antártico", TR: "Güney Okyanusu", CN: "南大洋", JA: "南極海", KO: "남극해",
    DA: "Sydpolarhavet", PL: "Ocean Południowy", NB: "Sørishavet", AR: "المحيط الجنوبي" }),
  sea(0.018, [[35, 18]], {
    EN: "Mediterranean Sea", RU: "Средиземное море", DE: "Mittelmeer", FR: "Mer Méditerranée", IT: "Mar Mediterraneo",
    ES: "Mar Mediterráneo", PT: "Mar Mediterrâneo", TR: "Akdeniz", CN: "地中海", JA: "地中海", KO: "지중해",
    DA: "Middelhavet", PL: "Morze Śródziemne", NB: "Middelhavet", AR: "البحر الأبيض المتوسط" }),
  sea(0.018, [[15, -75]], {
    EN: "Caribbean Sea", RU: "Карибское море", DE: "Karibisches Meer", FR: "Mer des Caraïbes", IT: "Mar dei Caraibi",
    ES: "Mar Caribe", PT: "Mar do Caribe", TR: "Karayip Denizi", CN: "加勒比海", JA: "カリブ海", KO: "카리브해",
    DA: "Det Caribiske Hav", PL: "Morze Karaibskie", NB: "Det karibiske hav", AR: "البحر الكاريبي" }),
  sea(0.018, [[13, 114]], {
    EN: "South China Sea", RU: "Южно-Китайское море", DE: "Südchinesisches Meer", FR: "Mer de Chine méridionale",
    IT: "Mar Cinese Meridionale", ES: "Mar de la China Meridional", PT: "Mar do Sul da China", TR: "Güney Çin Denizi",
    CN: "南海", JA: "南シナ海", KO: "남중국해", DA: "Det Sydkinesiske Hav", PL: "Morze Południowochińskie",
    NB: "Sørkinahavet", AR: "بحر الصين الجنوبي" }),
  sea(0.018, [[58, -178]], {
    EN: "Bering Sea", RU: "Берингово море", DE: "Beringmeer", FR: "Mer de Béring", IT: "Mare di Bering",
    ES: "Mar de Bering", PT: "Mar de Bering", TR: "Bering Denizi", CN: "白令海", JA: "ベーリング海", KO: "베링해",
    DA: "Beringhavet", PL: "Morze Beringa", NB: "Beringhavet", AR: "بحر بيرينغ" }),
  sea(0.016, [[25, -90]], {
    EN: "Gulf of Mexico", RU: "Мексиканский залив", DE: "Golf von Mexiko", FR: "Golfe du Mexique",
    IT: "Golfo del Messico", ES: "Golfo de México", PT: "Golfo do México", TR: "Meksika Körfezi", CN: "墨西哥湾",
    JA: "メキシコ湾", KO: "멕시코만", DA: "Den Mexicanske Golf", PL: "Zatoka Meksykańska", NB: "Mexicogolfen",
    AR: "خليج المكسيك" }),
  sea(0.016, [[53, 150]], {
    EN: "Sea of Okhotsk", RU: "Охотское море", DE: "Ochotskisches Meer", FR: "Mer d'Okhotsk", IT: "Mare di Ochotsk",
    ES: "Mar de Ojotsk", PT: "Mar de Okhotsk", TR: "Okhotsk Denizi", CN: "鄂霍次克海", JA: "オホーツク海",
    KO: "오호츠크해", DA: "Okhotskhavet", PL: "Morze Ochockie", NB: "Okhotskhavet", AR: "بحر أوخوتسك" }),
  sea(0.014, [[40, 134]], {
    EN: "Sea of Japan", RU: "Японское море", DE: "Japanisches Meer", FR: "Mer du Japon", IT: "Mar del Giappone",
    ES: "Mar del Japón", PT: "Mar do Japão", TR: "Japon Denizi", CN: "日本海", JA: "日本海", KO: "동해",
    DA: "Det Japanske Hav", PL: "Morze Japońskie", NB: "Japanhavet", AR: "بحر اليابان" }),
  sea(0.018, [[14, 64]], {
    EN: "Arabian Sea", RU: "Аравийское море", DE: "Arabisches Meer", FR: "Mer d'Arabie", IT: "Mar Arabico",
    ES: "Mar Arábigo", PT: "Mar Arábico", TR: "Arap Denizi", CN: "阿拉伯海", JA: "アラビア海", KO: "아라비아해",
    DA: "Det Arabiske Hav", PL: "Morze Arabskie", NB: "Arabiahavet", AR: "بحر العرب" }),
  sea(0.016, [[15, 88]], {
    EN: "Bay of Bengal", RU: "Бенгальский залив", DE: "Golf von Bengalen", FR: "Golfe du Bengale",
    IT: "Golfo del Bengala", ES: "Golfo de Bengala", PT: "Golfo de Bengala", TR: "Bengal Körfezi", CN: "孟加拉湾",
    JA: "ベンガル湾", KO: "벵골만", DA: "Den Bengalske Bugt", PL: "Zatoka Bengalska", NB: "Bengalbukta",
    AR: "خليج البنغال" }),
  sea(0.016, [[-17, 155]], {
    EN: "Coral Sea", RU: "Коралловое море", DE: "Korallenmeer", FR: "Mer de Corail", IT: "Mar dei Coralli",
    ES: "Mar del Coral", PT: "Mar de Coral", TR: "Mercan Denizi", CN: "珊瑚海", JA: "珊瑚海", KO: "산호해",
    DA: "Koralhavet", PL: "Morze Koralowe", NB: "Korallhavet", AR: "بحر المرجان" }),
  sea(0.016, [[-40, 162]], {
    EN: "Tasman Sea", RU: "Тасманово море", DE: "Tasmansee", FR: "Mer de Tasman", IT: "Mar di Tasman",
    ES: "Mar de Tasmania", PT: "Mar da Tasmânia", TR: "Tasman Denizi", CN: "塔斯曼海", JA: "タスマン海",
    KO: "태즈먼해", DA: "Tasmanhavet", PL: "Morze Tasmana", NB: "Tasmanhavet", AR: "بحر تسمان" }),
  sea(0.016, [[74, 40]], {
    EN: "Barents Sea", RU: "Баренцево море", DE: "Barentssee", FR: "Mer de Barents", IT: "Mare di Barents",
    ES: "Mar de Barents", PT: "Mar de Barents", TR: "Barents Denizi", CN: "巴伦支海", JA: "バレンツ海",
    KO: "바렌츠해", DA: "Barentshavet", PL: "Morze Barentsa", NB: "Barentshavet", AR: "بحر بارنتس" }),
  sea(0.012, [[43.3, 34]], {
    EN: "Black Sea", RU: "Чёрное море", DE: "Schwarzes Meer", FR: "Mer Noire", IT: "Mar Nero", ES: "Mar Negro",
    PT: "Mar Negro", TR: "Karadeniz", CN: "黑海", JA: "黒海", KO: "흑해", DA: "Sortehavet", PL: "Morze Czarne",
    NB: "Svartehavet", AR: "البحر الأسود" }),
  sea(0.01, [[20, 38.5]], {
    EN: "Red Sea", RU: "Красное море", DE: "Rotes Meer", FR: "Mer Rouge", IT: "Mar Rosso", ES: "Mar Rojo",
    PT: "Mar Vermelho", TR: "Kızıldeniz", CN: "红海", JA: "紅海", KO: "홍해", DA: "Det Røde Hav",
    PL: "Morze Czerwone", NB: "Rødehavet", AR: "البحر الأحمر" }),
  sea(0.012, [[56, 3]], {
    EN: "North Sea", RU: "Северное море", DE: "Nordsee", FR: "Mer du Nord", IT: "Mare del Nord", ES: "Mar del Norte",
    PT: "Mar do Norte", TR: "Kuzey Denizi", CN: "北海", JA: "北海", KO: "북해", DA: "Nordsøen",
    PL: "Morze Północne", NB: "Nordsjøen", AR: "بحر الشمال" }),
  sea(0.011, [[57, 19.5]], {
    EN: "Baltic Sea", RU: "Балтийское море", DE: "Ostsee", FR: "Mer Baltique", IT: "Mar Baltico", ES: "Mar Báltico",
    PT: "Mar Báltico", TR: "Baltık Denizi", CN: "波罗的海", JA: "バルト海", KO: "발트해", DA: "Østersøen",
    PL: "Morze Bałtyckie", NB: "Østersjøen", AR: "بحر البلطيق" }),
  sea(0.016, [[-72, -45]], {
    EN: "Weddell Sea", RU: "Море Уэдделла", DE: "Weddellmeer", FR: "Mer de Weddell", IT: "Mare di Weddell",
    ES: "Mar de Weddell", PT: "Mar de Weddell", TR: "Weddell Denizi", CN: "威德尔海", JA: "ウェッデル海",
    KO: "웨들해", DA: "Weddellhavet", PL: "Morze Weddella", NB: "Weddellhavet", AR: "بحر ويدل" }),
  sea(0.018, [[20, 132]], {
    EN: "Philippine Sea", RU: "Филиппинское море", DE: "Philippinensee", FR: "Mer des Philippines",
    IT: "Mar delle Filippine", ES: "Mar de Filipinas", PT: "Mar das Filipinas", TR: "Filipin Denizi", CN: "菲律宾海",
    JA: "フィリピン海", KO: "필리핀해", DA: "Det Filippinske Hav", PL: "Morze Filipińskie", NB: "Filippinhavet",
    AR: "بحر الفلبين" }),
  sea(0.014, [[60, -86]], {
    EN: "Hudson Bay", RU: "Гудзонов залив", DE: "Hudson Bay", FR: "Baie d'Hudson", IT: "Baia di Hudson",
    ES: "Bahía de Hudson", PT: "Baía de Hudson", TR: "Hudson Körfezi", CN: "哈德逊湾", JA: "ハドソン湾",
    KO: "허드슨만", DA: "Hudson Bugt", PL: "Zatoka Hudsona", NB: "Hudsonbukta", AR: "خليج هدسون" }),
];
