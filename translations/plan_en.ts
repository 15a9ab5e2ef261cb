<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Analysis</name>
    <message>
        <source>План слишком сложен для анализа: сеть превысила %1 элементов</source>
        <translation>The plan is too complex to analyse: the network exceeded %1 elements</translation>
    </message>
    <message>
        <source>План слишком сложен для анализа: превышен предел шагов преобразования</source>
        <translation>The plan is too complex to analyse: the limit of transformation steps was exceeded</translation>
    </message>
    <message>
        <source>План слишком сложен для анализа: слишком много элементов рядом друг с другом</source>
        <translation>The plan is too complex to analyse: too many elements next to each other</translation>
    </message>
    <message>
        <source>Импорт данных 1 *</source>
        <translation>Data import 1 *</translation>
    </message>
    <message>
        <source>Импорт данных 2 **</source>
        <translation>Data import 2 **</translation>
    </message>
    <message>
        <source>Импорт данных 3 ***</source>
        <translation>Data import 3 ***</translation>
    </message>
    <message>
        <source>Импорт данных 4 ****</source>
        <translation>Data import 4 ****</translation>
    </message>
    <message>
        <source>Импорт данных 5 *****</source>
        <translation>Data import 5 *****</translation>
    </message>
    <message>
        <source>Импорт данных 6 ******</source>
        <translation>Data import 6 ******</translation>
    </message>
    <message>
        <source>Разбиение соприкасающихся элементов на подэлементы</source>
        <translation>Splitting touching elements into sub-elements</translation>
    </message>
    <message>
        <source>Разбиение перекрещивающихся элементов на подэлементы</source>
        <translation>Splitting crossing elements into sub-elements</translation>
    </message>
    <message>
        <source>Соединение рядомлежащих точек и удаление нулевых элементов</source>
        <translation>Joining adjacent points and removing zero-length elements</translation>
    </message>
    <message>
        <source>Подготавливаем структуры для нового анализа</source>
        <translation>Preparing the structures for a new analysis</translation>
    </message>
    <message>
        <source>Модель системы охраны должна включать хотя бы один охраняемый объект</source>
        <translation>The model of the security system must include at least one protected object</translation>
    </message>
    <message>
        <source>Отсутствует объект охраны</source>
        <translation>No protected object</translation>
    </message>
    <message>
        <source>Последовательно-параллельное преобразование</source>
        <translation>Series-parallel transformation</translation>
    </message>
    <message>
        <source>Выделение контуров защиты</source>
        <translation>Finding the protection contours</translation>
    </message>
    <message>
        <source>Анализ завершен</source>
        <translation>Analysis finished</translation>
    </message>
    <message>
        <source>Подготовка отчета</source>
        <translation>Preparing the report</translation>
    </message>
    <message>
        <source>Не уст.</source>
        <translation>Not set</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Модель %1 отсутствует в каталоге</source>
        <translation>Model %1 is not in the catalogue</translation>
    </message>
    <message>
        <source>ДД-1 «Обзор-90»</source>
        <translation>MD-1 “Survey 90”</translation>
    </message>
    <message>
        <source>ДД-2 «Широкий угол»</source>
        <translation>MD-2 “Wide Angle”</translation>
    </message>
    <message>
        <source>ДД-3 «Штора»</source>
        <translation>MD-3 “Curtain”</translation>
    </message>
    <message>
        <source>ДД-4 «Коридор»</source>
        <translation>MD-4 “Corridor”</translation>
    </message>
    <message>
        <source>ДД-5 «Потолочный-360»</source>
        <translation>MD-5 “Ceiling 360”</translation>
    </message>
    <message>
        <source>ДД-6 «Двойная технология»</source>
        <translation>MD-6 “Dual Technology”</translation>
    </message>
    <message>
        <source>ПО-1 «ИК-барьер 20»</source>
        <translation>PS-1 “IR Barrier 20”</translation>
    </message>
    <message>
        <source>ПО-2 «Лучевой 50»</source>
        <translation>PS-2 “Beam 50”</translation>
    </message>
    <message>
        <source>ПО-3 «Радиоволновой 100»</source>
        <translation>PS-3 “Microwave 100”</translation>
    </message>
    <message>
        <source>ПО-4 «Короткий барьер 5»</source>
        <translation>PS-4 “Short Barrier 5”</translation>
    </message>
    <message>
        <source>СБ-1 «Акустический»</source>
        <translation>GB-1 “Acoustic”</translation>
    </message>
    <message>
        <source>СБ-2 «Пьезо»</source>
        <translation>GB-2 “Piezo”</translation>
    </message>
    <message>
        <source>СБ-3 «Комбинированный»</source>
        <translation>GB-3 “Combined”</translation>
    </message>
    <message>
        <source>СБ-4 «Поверхностный»</source>
        <translation>GB-4 “Surface”</translation>
    </message>
    <message>
        <source>Каталог детекторов движения</source>
        <translation>Catalogue of motion detectors</translation>
    </message>
    <message>
        <source>Угол
обзора (°)</source>
        <translation>View
angle (°)</translation>
    </message>
    <message>
        <source>Радиус
обзора (м)</source>
        <translation>View
radius (m)</translation>
    </message>
    <message>
        <source>Вер.
обнаружения (%)</source>
        <translation>Detection
prob. (%)</translation>
    </message>
    <message>
        <source>Вер. ложного
срабатывания (%)</source>
        <translation>False-alarm
prob. (%)</translation>
    </message>
    <message>
        <source>Цена</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Каталог систем периметральной охраны</source>
        <translation>Catalogue of perimeter protection systems</translation>
    </message>
    <message>
        <source>Макс. расстояние
между датчиками (м)</source>
        <translation>Max. distance
between sensors (m)</translation>
    </message>
    <message>
        <source>Каталог датчиков битого стекла</source>
        <translation>Catalogue of glass-break sensors</translation>
    </message>
</context>
<context>
    <name>Clipboard</name>
    <message>
        <source>В буфере обмена нет элементов плана, или они повреждены: вставить нечего.</source>
        <translation>The clipboard holds no plan elements, or they are damaged: nothing to paste.</translation>
    </message>
</context>
<context>
    <name>ControlUnit</name>
    <message>
        <source>Блок управления: Вероятность отказа: %1</source>
        <translation>Control unit: Failure probability: %1</translation>
    </message>
</context>
<context>
    <name>Door</name>
    <message>
        <source>Дверь (ворота). Прочность: %1%. Прочность замка: %2 %</source>
        <translation>Door (gate). Strength: %1%. Lock strength: %2 %</translation>
    </message>
</context>
<context>
    <name>Dxf</name>
    <message>
        <source>Файл DXF повреждён: неверные данные в строке %1</source>
        <translation>The DXF file is damaged: bad data on line %1</translation>
    </message>
    <message>
        <source>Это двоичный DXF, его программа не читает. Сохраните чертёж в САПР как текстовый (ASCII) DXF</source>
        <translation>This is a binary DXF, which the program cannot read. Save the drawing from your CAD program as a text (ASCII) DXF</translation>
    </message>
    <message>
        <source>Это файл DWG, его программа не читает. Преобразуйте DWG в DXF в своей программе САПР</source>
        <translation>This is a DWG file, which the program cannot read. Convert the DWG to DXF with your CAD program</translation>
    </message>
    <message>
        <source>Это не текстовый файл DXF</source>
        <translation>This is not a text DXF file</translation>
    </message>
    <message>
        <source>Файл DXF обрезан: в нём нет конца чертежа</source>
        <translation>The DXF file is truncated: the drawing has no end</translation>
    </message>
    <message>
        <source>В чертеже больше 1 000 000 объектов: такой файл программа не читает</source>
        <translation>The drawing holds more than 1,000,000 entities: the program cannot read such a file</translation>
    </message>
    <message>
        <source>Вставка ссылается на блок «%1», которого нет в файле</source>
        <translation>An insert names the block “%1”, which the file does not hold</translation>
    </message>
    <message>
        <source>Блок «%1» вставляет сам себя</source>
        <translation>The block “%1” inserts itself</translation>
    </message>
    <message>
        <source>Блоки вложены друг в друга слишком глубоко</source>
        <translation>The blocks are nested too deeply</translation>
    </message>
    <message>
        <source>Файл DXF повреждён и не читается</source>
        <translation>The DXF file is damaged and cannot be read</translation>
    </message>
</context>
<context>
    <name>DxfImport</name>
    <message>
        <source>Чертёж не помещается в план: проверьте его единицы и начало координат</source>
        <translation>The drawing does not fit the plan: check its units and origin</translation>
    </message>
    <message>
        <source>стены</source>
        <translation>walls</translation>
    </message>
    <message>
        <source>двери</source>
        <translation>doors</translation>
    </message>
    <message>
        <source>окна</source>
        <translation>windows</translation>
    </message>
    <message>
        <source>прочие объекты</source>
        <translation>other objects</translation>
    </message>
    <message>
        <source>только подложка</source>
        <translation>underlay only</translation>
    </message>
    <message>
        <source>не импортировать</source>
        <translation>not imported</translation>
    </message>
    <message>
        <source>сантиметры</source>
        <translation>centimetres</translation>
    </message>
    <message>
        <source>метры</source>
        <translation>metres</translation>
    </message>
    <message>
        <source>дюймы</source>
        <translation>inches</translation>
    </message>
    <message>
        <source>футы</source>
        <translation>feet</translation>
    </message>
    <message>
        <source>миллиметры</source>
        <translation>millimetres</translation>
    </message>
</context>
<context>
    <name>ElementKinds</name>
    <message>
        <source>Стена</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>Дверь (ворота)</source>
        <translation>Door (gate)</translation>
    </message>
    <message>
        <source>Окно</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>Прочий объект</source>
        <translation>Other object</translation>
    </message>
    <message>
        <source>Охраняемый объект</source>
        <translation>Protected object</translation>
    </message>
    <message>
        <source>Детектор движения</source>
        <translation>Motion detector</translation>
    </message>
    <message>
        <source>Система периметральной охраны</source>
        <translation>Perimeter protection system</translation>
    </message>
    <message>
        <source>Блок управления</source>
        <translation>Control unit</translation>
    </message>
    <message>
        <source>Элемент</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Элемент мебели и т.п.</source>
        <translation>Furniture etc.</translation>
    </message>
    <message>
        <source>Элемент стены (колонна)</source>
        <translation>Wall element (column)</translation>
    </message>
    <message>
        <source>Пластик, пластмасса и т.п.</source>
        <translation>Plastic etc.</translation>
    </message>
    <message>
        <source>Дерево</source>
        <translation>Wood</translation>
    </message>
    <message>
        <source>Аллюминий</source>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>Сталь</source>
        <translation>Steel</translation>
    </message>
    <message>
        <source>сталь</source>
        <translation>steel</translation>
    </message>
    <message>
        <source>бетон</source>
        <translation>concrete</translation>
    </message>
    <message>
        <source>кирпич</source>
        <translation>brick</translation>
    </message>
    <message>
        <source>дерево</source>
        <translation>wood</translation>
    </message>
</context>
<context>
    <name>Floors</name>
    <message>
        <source>Этажи в файле повреждены</source>
        <translation>The floors in the file are damaged</translation>
    </message>
    <message>
        <source>В файле помещается не больше %1 этажей</source>
        <translation>A project file holds at most %1 floors</translation>
    </message>
    <message>
        <source>Этажа %1 нет: в проекте этажей %2</source>
        <translation>There is no floor %1: the project has %2 floors</translation>
    </message>
    <message>
        <source>%1 (копия)</source>
        <translation>%1 (copy)</translation>
    </message>
    <message>
        <source>Единственный этаж удалить нельзя</source>
        <translation>The only floor cannot be removed</translation>
    </message>
    <message>
        <source>%1 этаж</source>
        <translation>Floor %1</translation>
    </message>
    <message>
        <source>Имя этажа не может быть пустым и длиннее %1 знаков</source>
        <translation>A floor name cannot be empty or longer than %1 characters</translation>
    </message>
</context>
<context>
    <name>OtherObject</name>
    <message>
        <source>Прочий объект: %1 </source>
        <translation>Other object: %1 </translation>
    </message>
    <message>
        <source>Прочность: %1%</source>
        <translation>Strength: %1%</translation>
    </message>
</context>
<context>
    <name>PlanCheck</name>
    <message>
        <source>нет замкнутого контура</source>
        <translation>no closed contour</translation>
    </message>
    <message>
        <source>%1 стоит внутри элемента %2, который закрывает ему обзор</source>
        <translation>%1 stands inside element %2, which blocks its view</translation>
    </message>
    <message>
        <source>%1: модели %2 нет в каталоге, анализ считает его нулями</source>
        <translation>%1: model %2 is not in the catalogue; the analysis counts it as zeros</translation>
    </message>
    <message>
        <source>%1: модели датчика битого стекла %2 нет в каталоге, анализ считает его нулями</source>
        <translation>%1: glass-break sensor model %2 is not in the catalogue; the analysis counts it as zeros</translation>
    </message>
    <message>
        <source>%1 лежит на тех же углах, что и %2</source>
        <translation>%1 lies on the same corners as %2</translation>
    </message>
    <message>
        <source>удаление дубликата</source>
        <translation>removing the duplicate</translation>
    </message>
    <message>
        <source>%1: вокруг него нет замкнутого контура преград, и анализ не найдёт его защиты</source>
        <translation>%1: no closed contour of barriers surrounds it, so the analysis will not find its protection</translation>
    </message>
    <message>
        <source>смыкание стен</source>
        <translation>closing the walls</translation>
    </message>
    <message>
        <source>%1 не доходит до элемента %2: зазор %3 больше допуска соединения %4, и помещение остаётся незамкнутым</source>
        <translation>%1 does not reach element %2: the gap of %3 exceeds the join tolerance of %4, and the room stays open</translation>
    </message>
    <message>
        <source>вырез проёма</source>
        <translation>cutting out the opening</translation>
    </message>
    <message>
        <source>%1 лежит на стене (%2), которая продолжается под проёмом: анализ не учитывает проём. Стену нужно разрезать по концам проёма</source>
        <translation>%1 lies on a wall (%2) that runs on under the opening: the analysis ignores the opening. The wall must be cut at the ends of the opening</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>Элемент %1 (%2) лежит за пределами плана: угол (%3, %4), а координаты плана не выходят за ±%5</source>
        <translation>Element %1 (%2) lies outside the plan: corner (%3, %4), while the plan&apos;s coordinates stay within ±%5</translation>
    </message>
</context>
<context>
    <name>ProjectInfo</name>
    <message>
        <source>Без имени</source>
        <translation>Untitled</translation>
    </message>
</context>
<context>
    <name>ProtectedObject</name>
    <message>
        <source>Охраняемый объект: Стоимость: %1</source>
        <translation>Protected object: Cost: %1</translation>
    </message>
    <message>
        <source>черезмерно высокая </source>
        <translation>excessively high </translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Тип</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Код</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Модель</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Количество</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Цена</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Сумма</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Итого</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Датчик битого стекла</source>
        <translation>Glass-break sensor</translation>
    </message>
    <message>
        <source>План с отметками слабых мест</source>
        <translation>Plan with the weak points marked</translation>
    </message>
    <message>
        <source>Масштаб 1:%1</source>
        <translation>Scale 1:%1</translation>
    </message>
    <message>
        <source>Отчет не удалось вывести</source>
        <translation>The report could not be produced</translation>
    </message>
    <message>
        <source>от %1 до %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>да</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Отчет о результатах анализа</source>
        <translation>Analysis results report</translation>
    </message>
    <message>
        <source>Проект</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Параметр</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Название проекта</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>не сохранен</source>
        <translation>not saved</translation>
    </message>
    <message>
        <source>Дата отчета</source>
        <translation>Report date</translation>
    </message>
    <message>
        <source>Годовой диапазон изменения температуры окружающей среды (С)</source>
        <translation>Annual range of the ambient temperature (C)</translation>
    </message>
    <message>
        <source>Годовой диапазон изменения температуры в охраняемом помещении (С)</source>
        <translation>Annual range of the temperature in the protected room (C)</translation>
    </message>
    <message>
        <source>Годовой диапазон изменения влажности в охраняемом помещении (%)</source>
        <translation>Annual range of the humidity in the protected room (%)</translation>
    </message>
    <message>
        <source>Прочность пола охраняемого помещения (%)</source>
        <translation>Strength of the protected room&apos;s floor (%)</translation>
    </message>
    <message>
        <source>Прочность потолка охраняемого помещения (%)</source>
        <translation>Strength of the protected room&apos;s ceiling (%)</translation>
    </message>
    <message>
        <source>Наличие туманов, снежных заносов и т.д.</source>
        <translation>Fog, snowdrifts etc.</translation>
    </message>
    <message>
        <source>Возможность возникновения сейсмических колебаний, вибрации и т.д.</source>
        <translation>Possible seismic tremors, vibration etc.</translation>
    </message>
    <message>
        <source>Результаты анализа</source>
        <translation>Analysis results</translation>
    </message>
    <message>
        <source>Показатель</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>Единицы</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>Модель системы охраны должна включать хотя бы один охраняемый объект</source>
        <translation>The model of the security system must include at least one protected object</translation>
    </message>
    <message>
        <source>Цели</source>
        <translation>Targets</translation>
    </message>
    <message>
        <source>Цель</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Описание</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Прочность, %</source>
        <translation>Strength, %</translation>
    </message>
    <message>
        <source>Слабейший элемент</source>
        <translation>Weakest element</translation>
    </message>
    <message>
        <source>Описание элемента</source>
        <translation>Element description</translation>
    </message>
    <message>
        <source>Прочность элемента, %</source>
        <translation>Element strength, %</translation>
    </message>
    <message>
        <source>Охват, %</source>
        <translation>Coverage, %</translation>
    </message>
    <message>
        <source>Спецификация оборудования</source>
        <translation>Bill of materials</translation>
    </message>
    <message>
        <source>Кол-во</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>у. е.</source>
        <translation>c.u.</translation>
    </message>
    <message>
        <source>Прочность всей 
системы охраны вцелом</source>
        <translation>Strength of the whole 
security system</translation>
    </message>
    <message>
        <source>Стоимость устройств охраны 
используемых в системе</source>
        <translation>Cost of the security devices 
used in the system</translation>
    </message>
    <message>
        <source>Отношение стоимости охр. оборуд. 
к стоимости охр. объектов</source>
        <translation>Ratio of the security equipment cost 
to the protected objects&apos; cost</translation>
    </message>
    <message>
        <source>Вероятность ложного срабатывания</source>
        <translation>False-alarm probability</translation>
    </message>
    <message>
        <source>%1 м</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>Отметка слабого места</source>
        <translation>Weak-point mark</translation>
    </message>
    <message>
        <source>Здание в целом</source>
        <translation>The building as a whole</translation>
    </message>
    <message>
        <source>Прочность системы, этаж «%1»</source>
        <translation>System strength, floor “%1”</translation>
    </message>
    <message>
        <source>Самый слабый этаж</source>
        <translation>The weakest floor</translation>
    </message>
    <message>
        <source>Этаж</source>
        <translation>Floor</translation>
    </message>
</context>
<context>
    <name>Underlay</name>
    <message>
        <source>Изображение слишком велико: %1 × %2 пикселей (не более %3 мегапикселей)</source>
        <translation>The picture is too large: %1 × %2 pixels (at most %3 megapixels)</translation>
    </message>
    <message>
        <source>В документе PDF нет страницы %1: страниц в нём %2</source>
        <translation>The PDF document has no page %1: it has %2 pages</translation>
    </message>
    <message>
        <source>Не удалось открыть файл «%1»</source>
        <translation>Could not open the file “%1”</translation>
    </message>
    <message>
        <source>Файл подложки больше %1 МБ</source>
        <translation>The underlay file is larger than %1 MB</translation>
    </message>
    <message>
        <source>Подложка в файле повреждена</source>
        <translation>The underlay in the file is damaged</translation>
    </message>
    <message>
        <source>Подложка записана в версии %1, которую эта программа не читает</source>
        <translation>The underlay is stored in version %1, which this program cannot read</translation>
    </message>
    <message>
        <source>Подложка в файле повреждена: %1</source>
        <translation>The underlay in the file is damaged: %1</translation>
    </message>
    <message>
        <source>В чертеже DXF нет линий, подложке нечего показать</source>
        <translation>The DXF drawing has no lines: the underlay would show nothing</translation>
    </message>
    <message>
        <source>Точки совпадают: укажите две разные точки</source>
        <translation>The points coincide: give two different points</translation>
    </message>
    <message>
        <source>Расстояние между точками должно быть больше нуля</source>
        <translation>The distance between the points must be above zero</translation>
    </message>
    <message>
        <source>Масштаб листа задаётся только для страницы PDF</source>
        <translation>A sheet scale is set for a PDF page only</translation>
    </message>
    <message>
        <source>Масштаб листа должен быть больше нуля</source>
        <translation>The sheet scale must be above zero</translation>
    </message>
    <message>
        <source>Не удалось прочитать изображение: файл повреждён или его формат не поддерживается</source>
        <translation>Could not read the picture: the file is damaged or its format is not supported</translation>
    </message>
    <message>
        <source>Файл не является документом PDF или повреждён</source>
        <translation>The file is not a PDF document or is damaged</translation>
    </message>
    <message>
        <source>Формат файла не поддерживается: подложкой может быть изображение PNG, JPEG, BMP, GIF, TIFF, страница PDF или чертёж DXF</source>
        <translation>The file&apos;s format is not supported: an underlay can be a PNG, JPEG, BMP, GIF or TIFF picture, a PDF page or a DXF drawing</translation>
    </message>
</context>
<context>
    <name>UndoStep</name>
    <message>
        <source>правка</source>
        <translation>edit</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>м</source>
        <translation>m</translation>
    </message>
</context>
<context>
    <name>Wall</name>
    <message>
        <source>Стена: %1. Прочность: %2% </source>
        <translation>Wall: %1. Strength: %2% </translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Окно: %1 Меж. рам: %2 мм </source>
        <translation>Window: %1 Between frames: %2 mm </translation>
    </message>
    <message>
        <source>с датчиком битого стекла %1</source>
        <translation>with glass-break sensor %1</translation>
    </message>
</context>
</TS>
