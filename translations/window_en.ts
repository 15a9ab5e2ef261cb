<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>About</name>
    <message>
        <source>Программа</source>
        <translation>The program</translation>
    </message>
    <message>
        <source>версия 1.0</source>
        <translation>version 1.0</translation>
    </message>
    <message>
        <source>Программа «Kvarsel» —</source>
        <translation>The Kvarsel program —</translation>
    </message>
    <message>
        <source>проектирование охраны помещения</source>
        <translation>designing the protection of a room</translation>
    </message>
    <message>
        <source>2000 г.  Автор: группа Kvarsel</source>
        <translation>2000  Author: the Kvarsel group</translation>
    </message>
</context>
<context>
    <name>Analysis</name>
    <message>
        <source>Анализ прерван</source>
        <translation>Analysis stopped</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Каталог детекторов движения</source>
        <translation>Catalogue of motion detectors</translation>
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
        <source>Вставленные элементы не помещаются в план.</source>
        <translation>The pasted elements do not fit into the plan.</translation>
    </message>
    <message>
        <source>В буфере обмена нет элементов плана: вставить нечего.</source>
        <translation>The clipboard holds no plan elements: nothing to paste.</translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>Не удалось записать файл %1.
%2</source>
        <translation>Could not write the file %1.
%2</translation>
    </message>
    <message>
        <source>Масштаб:</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>Экспорт плана</source>
        <translation>Export plan</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>
&lt;h3&gt;Kvarsel — краткое руководство&lt;/h3&gt;
&lt;p&gt;&lt;b&gt;План помещения.&lt;/b&gt; В главном окне находятся палитра инструментов и окно плана. Выберите
на палитре инструмент и нажмите кнопку мыши на плане: на странице «Помещение» — стена, дверь (ворота), окно,
прочий объект и охраняемый объект, на странице «Устройства» — детекторы движения, системы
периметральной охраны и центральный блок управления. Новый элемент получает параметры, указанные
на странице свойств под кнопками. Элементы привязываются к сетке с шагом 10 единиц; пока нажата
клавиша Ctrl, привязка отключена.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Выделение и правка.&lt;/b&gt; Инструмент «Редактирование» выделяет элемент щелчком; с клавишей Shift
щелчок добавляет элемент к выделению, а протягивание по пустому месту выделяет рамкой. Выделенные
элементы перемещаются мышью, размер меняется за маркеры на углах, правая кнопка поворачивает
выделение на 90 градусов, клавиша Delete удаляет его. Свойства выделенного элемента показываются
на палитре и меняются там же. Модели детекторов выбираются из каталога кнопкой «Выбрать детектор».&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Проект.&lt;/b&gt; Меню «Файл» создаёт новый проект, открывает и сохраняет проект в файле с
расширением SKV. «Настройка → Дополнительные параметры» задаёт название проекта и характеристики
местности: температуру, влажность, туманы, вибрацию, прочность пола и потолка.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Масштаб.&lt;/b&gt; Кнопки «1:1», «1:2» и «1:4» меняют масштаб изображения плана.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Волны.&lt;/b&gt; Кнопка «Показать волновое распределение» (или «Анализ → Проверка утановки
детекторов») показывает волны, которые посылают детекторы и которые отражаются от преград; так
видно, какую часть помещения они охватывают. Кнопка «Режим редактирования» возвращает к правке плана.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Анализ прочности.&lt;/b&gt; Кнопка «Выполнить анализ прочности системы» (или «Анализ → Анализ
прочности») рассчитывает прочность системы охраны вокруг каждого охраняемого объекта и блока
управления, отмечает треугольником самое слабое место каждого контура защиты и показывает отчет:
прочность всей системы, стоимость устройств охраны, отношение этой стоимости к стоимости
охраняемых объектов и вероятность ложного срабатывания.&lt;/p&gt;
</source>
        <translation>
&lt;h3&gt;Kvarsel — a short guide&lt;/h3&gt;
&lt;p&gt;&lt;b&gt;The room plan.&lt;/b&gt; The main window holds the tool palette and the plan window. Choose a tool
on the palette and press the mouse button on the plan: on the “Room” page a wall, a door (gate), a window,
an other object and a protected object; on the “Devices” page motion detectors, perimeter
protection systems and the central control unit. A new element takes the parameters set
on the property page below the buttons. Elements snap to a grid with a step of 10 units; while the
Ctrl key is held, snapping is off.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Selecting and editing.&lt;/b&gt; The “Editing” tool selects an element with a click; with the Shift key
a click adds an element to the selection, and dragging over an empty place selects with a frame. Selected
elements are moved with the mouse, their size is changed with the handles at the corners, the right button turns
the selection by 90 degrees, and the Delete key deletes it. The properties of the selected element are shown
on the palette and changed there. Detector models are chosen from the catalogue with the “Select detector” button.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;The project.&lt;/b&gt; The “File” menu creates a new project, opens and saves a project in a file with
the extension SKV. “Settings → Additional parameters” sets the project&apos;s name and the characteristics
of the area: temperature, humidity, fog, vibration, the strength of the floor and the ceiling.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Scale.&lt;/b&gt; The buttons “1:1”, “1:2” and “1:4” change the scale of the plan&apos;s picture.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Waves.&lt;/b&gt; The button “Show the wave distribution” (or “Analysis → Check detector
placement”) shows the waves that the detectors send and that are reflected by obstacles; so
one sees which part of the room they cover. The “Edit mode” button returns to editing the plan.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Strength analysis.&lt;/b&gt; The button “Run the analysis of the system&apos;s strength” (or “Analysis → Strength
analysis”) computes the strength of the protection around each protected object and control
unit, marks the weakest place of each protection contour with a triangle and shows the report:
the strength of the whole system, the cost of the protection devices, the ratio of that cost to the cost
of the protected objects and the false-alarm probability.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>InterfaceLanguage</name>
    <message>
        <source>Язык интерфейса сменится при следующем запуске программы.</source>
        <translation>The interface language will change the next time the program starts.</translation>
    </message>
    <message>
        <source>Язык интерфейса</source>
        <translation>Interface language</translation>
    </message>
</context>
<context>
    <name>Palette</name>
    <message>
        <source>Палитра</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Черный</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Бордовый</source>
        <translation>Maroon</translation>
    </message>
    <message>
        <source>Зеленый</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Оливковый</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Темно-синий</source>
        <translation>Navy</translation>
    </message>
    <message>
        <source>Фиолетовый</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>Сине-зеленый</source>
        <translation>Teal</translation>
    </message>
    <message>
        <source>Серый</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Серебристый</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Красный</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Салатовый</source>
        <translation>Lime</translation>
    </message>
    <message>
        <source>Желтый</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Синий</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Сиреневый</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Голубой</source>
        <translation>Aqua</translation>
    </message>
    <message>
        <source>Белый</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Модель:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Базовые параметры</source>
        <translation>Basic parameters</translation>
    </message>
    <message>
        <source>Выбрать детектор</source>
        <translation>Select detector</translation>
    </message>
    <message>
        <source>Помещение</source>
        <translation>Room</translation>
    </message>
    <message>
        <source>Устройства</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>Редактирование</source>
        <translation>Editing</translation>
    </message>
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
        <source>Произвольный объект</source>
        <translation>Arbitrary object</translation>
    </message>
    <message>
        <source>Охраняемый объект</source>
        <translation>Protected object</translation>
    </message>
    <message>
        <source>Детекторы движения</source>
        <translation>Motion detectors</translation>
    </message>
    <message>
        <source>Системы перим. охраны</source>
        <translation>Perimeter systems</translation>
    </message>
    <message>
        <source>Центральный блок управ.</source>
        <translation>Central control unit</translation>
    </message>
    <message>
        <source>Материал:</source>
        <translation>Material:</translation>
    </message>
    <message>
        <source>Толщина (мм):</source>
        <translation>Thickness (mm):</translation>
    </message>
    <message>
        <source>Прочность (%):</source>
        <translation>Strength (%):</translation>
    </message>
    <message>
        <source>Отображать цветом:</source>
        <translation>Display colour:</translation>
    </message>
    <message>
        <source>Прочность двери (без 
учета прочности замка):</source>
        <translation>Door strength (without 
the lock strength):</translation>
    </message>
    <message>
        <source>Прочность замка</source>
        <translation>Lock strength</translation>
    </message>
    <message>
        <source>Кодовый замок</source>
        <translation>Code lock</translation>
    </message>
    <message>
        <source>Попыток 
     подбора:</source>
        <translation>Guessing 
     attempts:</translation>
    </message>
    <message>
        <source>Всего 
     символов 
     в коде:</source>
        <translation>Symbols 
     in the 
     code:</translation>
    </message>
    <message>
        <source>Длина ключа 
   в символах:</source>
        <translation>Key length 
   in symbols:</translation>
    </message>
    <message>
        <source>Прочность:</source>
        <translation>Strength:</translation>
    </message>
    <message>
        <source>Материал рамы окна:</source>
        <translation>Window frame material:</translation>
    </message>
    <message>
        <source>Максимальное рассто-
яние между
 параллельными 
частями рамы (мм)</source>
        <translation>Maximum dis-
tance between
 parallel 
frame parts (mm)</translation>
    </message>
    <message>
        <source>Датчик битого стекла</source>
        <translation>Glass-break sensor</translation>
    </message>
    <message>
        <source>Выбрать</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Тип:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Стоимость 
охраняемого 
       объекта:</source>
        <translation>Cost of the 
protected 
       object:</translation>
    </message>
    <message>
        <source>Черезмерно высокая</source>
        <translation>Excessively high</translation>
    </message>
    <message>
        <source>Макс. угол
     обзора :</source>
        <translation>Max. view
     angle :</translation>
    </message>
    <message>
        <source>Макс. радиус 
          обзора:</source>
        <translation>Max. view 
          radius:</translation>
    </message>
    <message>
        <source>Вер. обнар:</source>
        <translation>Det. prob.:</translation>
    </message>
    <message>
        <source>Вер. лож.
      сраб.:</source>
        <translation>False-alarm
      prob.:</translation>
    </message>
    <message>
        <source>Цена:</source>
        <translation>Price:</translation>
    </message>
    <message>
        <source>Макс. расст. 
между 
датчиками :</source>
        <translation>Max. dist. 
between 
sensors :</translation>
    </message>
    <message>
        <source>Вероятность отказа (%):</source>
        <translation>Failure probability (%):</translation>
    </message>
    <message>
        <source>Стоимость:</source>
        <translation>Cost:</translation>
    </message>
    <message>
        <source>Нал. авт. питания</source>
        <translation>Backup power supply</translation>
    </message>
</context>
<context>
    <name>Placing</name>
    <message>
        <source>Элемент не помещается в план: его координаты не могут превышать </source>
        <translation>The element does not fit in the plan: its coordinates cannot exceed </translation>
    </message>
</context>
<context>
    <name>PlanCheckCommands</name>
    <message>
        <source>Проверка плана нашла замечаний: %1. Результаты анализа могут не отвечать замыслу.</source>
        <translation>Findings of the plan check: %1. The results of the analysis may not match the design.</translation>
    </message>
    <message>
        <source>План изменился после проверки. Список замечаний обновлён: выберите исправление ещё раз.</source>
        <translation>The plan changed after the check. The list of findings has been refreshed: choose the fix again.</translation>
    </message>
</context>
<context>
    <name>ProjectCommands</name>
    <message>
        <source>файл повреждён или не является проектом</source>
        <translation>the file is damaged or is not a project</translation>
    </message>
    <message>
        <source>файл не найден</source>
        <translation>file not found</translation>
    </message>
    <message>
        <source>нет доступа к файлу</source>
        <translation>no access to the file</translation>
    </message>
    <message>
        <source>Не удалось открыть «%1»: %2 (%3)</source>
        <translation>Could not open “%1”: %2 (%3)</translation>
    </message>
    <message>
        <source>Сохранить текущий проект ?</source>
        <translation>Save the current project?</translation>
    </message>
    <message>
        <source>Текущий проект не сохранен.</source>
        <translation>The current project is not saved.</translation>
    </message>
</context>
<context>
    <name>ProjectParams</name>
    <message>
        <source>температуры окружающей среды</source>
        <translation>of the ambient temperature</translation>
    </message>
    <message>
        <source>температуры в охраняемом помещении</source>
        <translation>of the temperature in the protected room</translation>
    </message>
    <message>
        <source>влажности в охраняемом помещении</source>
        <translation>of the humidity in the protected room</translation>
    </message>
    <message>
        <source>Диапазон %1: нижняя граница (%2) больше верхней (%3)</source>
        <translation>Range %1: the lower bound (%2) is above the upper one (%3)</translation>
    </message>
    <message>
        <source>Название проекта: </source>
        <translation>Project name: </translation>
    </message>
</context>
<context>
    <name>QtUiServices</name>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Папка:</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <source>Имя файла:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Тип файлов:</source>
        <translation>Files of type:</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Печать отчёта</source>
        <translation>Print report</translation>
    </message>
    <message>
        <source>Проверка плана</source>
        <translation>Plan check</translation>
    </message>
    <message>
        <source>Продолжить анализ</source>
        <translation>Continue the analysis</translation>
    </message>
    <message>
        <source>Показать замечания</source>
        <translation>Show the findings</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>TAddParamForm</name>
    <message>
        <source>от</source>
        <translation>from</translation>
    </message>
    <message>
        <source>до</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Дополнительные параметры</source>
        <translation>Additional parameters</translation>
    </message>
    <message>
        <source>Наличие туманов, снежных заносов и т.д.</source>
        <translation>Fog, snowdrifts, etc.</translation>
    </message>
    <message>
        <source>Возможность возникновения сейсмических колебаний, вибрации и т.д.</source>
        <translation>Possible seismic oscillations, vibration, etc.</translation>
    </message>
    <message>
        <source>Характеристика местности, где находится объект</source>
        <translation>Characteristics of the area where the object is located</translation>
    </message>
    <message>
        <source>Название проекта:</source>
        <translation>Project name:</translation>
    </message>
    <message>
        <source>Годовой диапазон изменения 
температуры окружающей среды (С): </source>
        <translation>Annual range of the 
ambient temperature (C): </translation>
    </message>
    <message>
        <source>Годовой диапазон изменения 
температуры в охраняемом помещении (С): </source>
        <translation>Annual range of the 
temperature in the protected room (C): </translation>
    </message>
    <message>
        <source>Годовой диапазон изменения 
влажности в охраняемом помещении (%): </source>
        <translation>Annual range of the 
humidity in the protected room (%): </translation>
    </message>
    <message>
        <source>Прочность пола охраняемого момещения (%): </source>
        <translation>Floor strength of the protected room (%): </translation>
    </message>
    <message>
        <source>Прочность потолка охраняемого момещения (%): </source>
        <translation>Ceiling strength of the protected room (%): </translation>
    </message>
</context>
<context>
    <name>TAnalysisProgressForm</name>
    <message>
        <source>Без рисунков</source>
        <translation>Without pictures</translation>
    </message>
    <message>
        <source>Анализ прочности</source>
        <translation>Strength analysis</translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Цель %1 из %2</source>
        <translation>Target %1 of %2</translation>
    </message>
</context>
<context>
    <name>TMainForm1</name>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Правка</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Настройка</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>&amp;Вид</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Анализ</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Новый проект</source>
        <translation>&amp;New project</translation>
    </message>
    <message>
        <source>Новый проект</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>&amp;Открыть</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Открыть проект</source>
        <translation>Open project</translation>
    </message>
    <message>
        <source>Со&amp;хранить</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Сохранить проект</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>&amp;Сохранить как</source>
        <translation>Save &amp;as</translation>
    </message>
    <message>
        <source>Сохранить проект как</source>
        <translation>Save project as</translation>
    </message>
    <message>
        <source>Экспорт отчёта в PDF…</source>
        <translation>Export report to PDF…</translation>
    </message>
    <message>
        <source>Сохранить отчет об анализе в PDF</source>
        <translation>Save the analysis report as PDF</translation>
    </message>
    <message>
        <source>Печать отчёта…</source>
        <translation>Print report…</translation>
    </message>
    <message>
        <source>Напечатать отчет об анализе</source>
        <translation>Print the analysis report</translation>
    </message>
    <message>
        <source>Экспорт плана…</source>
        <translation>Export plan…</translation>
    </message>
    <message>
        <source>Сохранить план как рисунок PNG или SVG</source>
        <translation>Save the plan as a PNG or SVG picture</translation>
    </message>
    <message>
        <source>Последние файлы</source>
        <translation>Recent files</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>&amp;Дополнительные параметры</source>
        <translation>&amp;Additional parameters</translation>
    </message>
    <message>
        <source>Дополнительные параметры</source>
        <translation>Additional parameters</translation>
    </message>
    <message>
        <source>Анализ прочности</source>
        <translation>Strength analysis</translation>
    </message>
    <message>
        <source>Выполнить анализ
прочности системы</source>
        <translation>Run the analysis of
the system&apos;s strength</translation>
    </message>
    <message>
        <source>Проверка утановки детекторов</source>
        <translation>Check detector placement</translation>
    </message>
    <message>
        <source>Показать волновое распределение</source>
        <translation>Show the wave distribution</translation>
    </message>
    <message>
        <source>Проверка плана</source>
        <translation>Plan check</translation>
    </message>
    <message>
        <source>Найти в чертеже ошибки, искажающие анализ</source>
        <translation>Find drawing errors that distort the analysis</translation>
    </message>
    <message>
        <source>Зоны обнаружения</source>
        <translation>Detection zones</translation>
    </message>
    <message>
        <source>Показать, какую часть помещений видят детекторы</source>
        <translation>Show which part of the rooms the detectors see</translation>
    </message>
    <message>
        <source>Показывать ход анализа</source>
        <translation>Show analysis progress</translation>
    </message>
    <message>
        <source>Рисовать сеть и контуры по ходу анализа</source>
        <translation>Draw the network and the contours during the analysis</translation>
    </message>
    <message>
        <source>Масштаб 1:1</source>
        <translation>Scale 1:1</translation>
    </message>
    <message>
        <source>По размеру окна</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Режим редактирования</source>
        <translation>Edit mode</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Как в системе</source>
        <translation>As in the system</translation>
    </message>
    <message>
        <source>Язык интерфейса</source>
        <translation>Interface language</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Вырезать</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Вставить</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Дублировать</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Выделить всё</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Закрепить стены и проёмы</source>
        <translation>Lock walls and openings</translation>
    </message>
    <message>
        <source>Стены, двери и окна нельзя выделить, сдвинуть или удалить</source>
        <translation>Walls, doors and windows cannot be selected, moved or deleted</translation>
    </message>
</context>
<context>
    <name>TPlanCheckDock</name>
    <message>
        <source>Проверка плана</source>
        <translation>Plan check</translation>
    </message>
    <message>
        <source>Исправить</source>
        <translation>Fix</translation>
    </message>
    <message>
        <source>Замечаний нет</source>
        <translation>No findings</translation>
    </message>
</context>
<context>
    <name>TReportForm</name>
    <message>
        <source>Отчет о результатах анализа</source>
        <translation>Report on the analysis results</translation>
    </message>
    <message>
        <source>Охват помещений детекторами движения</source>
        <translation>Coverage of the rooms by motion detectors</translation>
    </message>
    <message>
        <source>Сохранить в PDF…</source>
        <translation>Save as PDF…</translation>
    </message>
</context>
<context>
    <name>Text</name>
    <message>
        <source>Символ «%1» нельзя записать в кодировке Windows-1251</source>
        <translation>The character “%1” cannot be written in the Windows-1251 encoding</translation>
    </message>
</context>
<context>
    <name>UndoStep</name>
    <message>
        <source>параметры проекта</source>
        <translation>project parameters</translation>
    </message>
    <message>
        <source>размещение</source>
        <translation>placement</translation>
    </message>
    <message>
        <source>перемещение</source>
        <translation>move</translation>
    </message>
    <message>
        <source>изменение формы</source>
        <translation>reshape</translation>
    </message>
    <message>
        <source>поворот</source>
        <translation>rotation</translation>
    </message>
    <message>
        <source>удаление</source>
        <translation>deletion</translation>
    </message>
    <message>
        <source>изменение свойств</source>
        <translation>property change</translation>
    </message>
    <message>
        <source>сдвиг клавишами</source>
        <translation>move with the keys</translation>
    </message>
    <message>
        <source>вставка</source>
        <translation>paste</translation>
    </message>
    <message>
        <source>вырезание</source>
        <translation>cut</translation>
    </message>
    <message>
        <source>дублирование</source>
        <translation>duplicate</translation>
    </message>
</context>
</TS>
