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
    <message>
        <source>Лицензия: GNU GPL 3.0 или новее</source>
        <translation>Licence: GNU GPL 3.0 or later</translation>
    </message>
</context>
<context>
    <name>Analysis</name>
    <message>
        <source>Анализ прерван</source>
        <translation>Analysis stopped</translation>
    </message>
    <message>
        <source>Анализ с рисунками займёт около %1 мин. Провести его без рисунков?</source>
        <translation>The analysis with its pictures will take about %1 min. Run it without pictures?</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Код</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Модель</source>
        <translation>Model</translation>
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
    <name>Dimensions</name>
    <message>
        <source>Координаты элемента должны лежать в пределах плана: до %1</source>
        <translation>The element&apos;s coordinates must lie within the plan: up to %1</translation>
    </message>
    <message>
        <source>Элемент должен лежать в пределах плана: углы от %1 до %2 по каждой оси</source>
        <translation>The element must lie within the plan: corners from %1 to %2 on each axis</translation>
    </message>
    <message>
        <source>Длина элемента должна быть не меньше %1, ширина — не меньше %2</source>
        <translation>The element&apos;s length must be at least %1, its width at least %2</translation>
    </message>
    <message>
        <source>Длина системы периметральной охраны не может превышать максимальное расстояние между датчиками её модели: %1</source>
        <translation>A perimeter protection system cannot be longer than its model&apos;s maximum distance between sensors: %1</translation>
    </message>
    <message>
        <source>«%1» — не число</source>
        <translation>“%1” is not a number</translation>
    </message>
</context>
<context>
    <name>DisplayModes</name>
    <message>
        <source>Расчёт волн: %1 %. Esc — прервать</source>
        <translation>Computing waves: %1 %. Esc to stop</translation>
    </message>
</context>
<context>
    <name>Drawing</name>
    <message>
        <source>Контур помещения замыкается, когда в нём не меньше трёх углов</source>
        <translation>A room outline closes only when it has at least three corners</translation>
    </message>
    <message>
        <source>Линейка: </source>
        <translation>Ruler: </translation>
    </message>
    <message>
        <source>длина </source>
        <translation>length </translation>
    </message>
</context>
<context>
    <name>DxfImport</name>
    <message>
        <source>Чертежи DXF (*.dxf);;Чертежи DWG (*.dwg)</source>
        <translation>DXF drawings (*.dxf);;DWG drawings (*.dwg)</translation>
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
    <message>
        <source>Сетка:</source>
        <translation>Grid:</translation>
    </message>
    <message>
        <source>без сетки</source>
        <translation>without the grid</translation>
    </message>
    <message>
        <source>с сеткой</source>
        <translation>with the grid</translation>
    </message>
    <message>
        <source>Подложка</source>
        <translation>Underlay</translation>
    </message>
    <message>
        <source>Рисунок плана:</source>
        <translation>Plan picture:</translation>
    </message>
    <message>
        <source>без подложки</source>
        <translation>without the underlay</translation>
    </message>
    <message>
        <source>с подложкой</source>
        <translation>with the underlay</translation>
    </message>
</context>
<context>
    <name>FloorCommands</name>
    <message>
        <source>Этаж</source>
        <translation>Floor</translation>
    </message>
    <message>
        <source>Имя этажа:</source>
        <translation>Floor name:</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>
&lt;h3&gt;Kvarsel — краткое руководство&lt;/h3&gt;
&lt;p&gt;&lt;b&gt;План помещения.&lt;/b&gt; В главном окне находятся палитра инструментов и окно плана. Выберите
на палитре инструмент и нажмите кнопку мыши на плане: на странице «Помещение» — стена, дверь (ворота), окно,
прочий объект и охраняемый объект, на странице «Устройства» — детекторы движения, системы
периметральной охраны и центральный блок управления. Новый элемент получает параметры, указанные
на странице свойств под кнопками. Единица плана — 5 см (20 единиц в метре); элементы привязываются к
сетке с шагом 10 единиц, то есть 0,5 м; пока нажата клавиша Ctrl, привязка отключена. Малый крестик
показывает точку сетки, куда ляжет элемент или маркер, а строка состояния — её координаты в метрах
и длину элемента под мышью.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Быстрое черчение.&lt;/b&gt; Инструмент можно перетащить с палитры прямо на план: элемент встанет
там, где отпущена кнопка. Со «Стеной» протягивание мыши чертит стену от точки нажатия до точки
отпускания; отклонение до 10° от горизонтали или вертикали выпрямляется. «Контур помещения»:
щёлкните углы помещения по порядку, двойной щелчок или Enter замыкает контур — по стене на каждую
сторону, с параметрами страницы «Стена»; Escape отменяет контур. Дверь или окно, поставленные на
стену, сразу вырезают её часть под собой (отключается в «Настройка → Врезать проёмы в стены»). При
включённом «Настройка → Инструмент остаётся выбранным» инструмент не сменяется после размещения,
пока не нажата Escape. «Линейка» показывает расстояние в метрах и угол протянутой линии и ничего не
меняет. Все эти действия отменяются одним шагом.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Выделение и правка.&lt;/b&gt; Инструмент «Редактирование» выделяет элемент щелчком; с клавишей Shift
щелчок добавляет элемент к выделению, а протягивание по пустому месту выделяет рамкой. Выделенные
элементы перемещаются мышью, размер меняется за маркеры на углах, правая кнопка поворачивает
выделение на 90 градусов, клавиша Delete удаляет его. Свойства выделенного элемента показываются
на палитре и меняются там же. Модели детекторов выбираются из каталога кнопкой «Выбрать детектор».&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Проект.&lt;/b&gt; Меню «Файл» создаёт новый проект, открывает и сохраняет проект в файле с
расширением SKV. «Настройка → Дополнительные параметры» задаёт название проекта и характеристики
местности: температуру, влажность, туманы, вибрацию, прочность пола и потолка.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Масштаб.&lt;/b&gt; Кнопки «1:1», «1:2» и «1:4» меняют масштаб изображения плана; Ctrl с колёсиком
мыши и «Вид → По размеру окна» доходят и до 1:8 и 1:16, чтобы весь этаж поместился на экране.&lt;/p&gt;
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
on the property page below the buttons. A plan unit is 5 cm (20 units per metre); elements snap to a
grid with a step of 10 units, that is 0.5 m; while the Ctrl key is held, snapping is off. A small cross
shows the grid point where the element or handle will land, and the status line shows its coordinates
in metres and the length of the element under the mouse.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Quick drawing.&lt;/b&gt; A tool can be dragged from the palette straight onto the plan: the element is
placed where the button is let go. With “Wall”, dragging the mouse draws a wall from the press point
to the release point; within 10° of horizontal or vertical it is held straight. “Room outline”: click
the room&apos;s corners in turn; a double-click or Enter closes the outline, one wall per side with the
values of the “Wall” page; Escape gives it up. A door or window placed on a wall at once cuts the part
of the wall under it (turned off in “Settings → Cut openings into walls”). With “Settings → Tool
stays chosen” on, the tool is not replaced after a placement until Escape is pressed. The “Ruler”
shows the distance in metres and the angle of the line dragged and changes nothing. Each of these
actions is undone in one step.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Selecting and editing.&lt;/b&gt; The “Editing” tool selects an element with a click; with the Shift key
a click adds an element to the selection, and dragging over an empty place selects with a frame. Selected
elements are moved with the mouse, their size is changed with the handles at the corners, the right button turns
the selection by 90 degrees, and the Delete key deletes it. The properties of the selected element are shown
on the palette and changed there. Detector models are chosen from the catalogue with the “Select detector” button.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;The project.&lt;/b&gt; The “File” menu creates a new project, opens and saves a project in a file with
the extension SKV. “Settings → Additional parameters” sets the project&apos;s name and the characteristics
of the area: temperature, humidity, fog, vibration, the strength of the floor and the ceiling.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Scale.&lt;/b&gt; The buttons “1:1”, “1:2” and “1:4” change the scale of the plan&apos;s picture; Ctrl with the mouse
wheel and “View → Fit to window” also reach 1:8 and 1:16, so that a whole floor fits on the screen.&lt;/p&gt;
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
    <message>
        <source>Контур помещения</source>
        <translation>Room outline</translation>
    </message>
    <message>
        <source>Стены помещения по углам: щелчки в углах, двойной щелчок или Enter замыкает контур, Escape отменяет</source>
        <translation>A room&apos;s walls by its corners: click the corners, a double-click or Enter closes the outline, Escape gives it up</translation>
    </message>
    <message>
        <source>Линейка</source>
        <translation>Ruler</translation>
    </message>
    <message>
        <source>Измерить расстояние и угол протягиванием мыши</source>
        <translation>Measure a distance and an angle by dragging the mouse</translation>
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
    <message>
        <source>папка не найдена</source>
        <translation>the folder was not found</translation>
    </message>
    <message>
        <source>нет права записи в папку или файл</source>
        <translation>no permission to write to the folder or the file</translation>
    </message>
    <message>
        <source>диск заполнен</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>Не удалось сохранить «%1»: %2</source>
        <translation>Could not save “%1”: %2</translation>
    </message>
    <message>
        <source>Не удалось сохранить «%1»: %2 (%3)</source>
        <translation>Could not save “%1”: %2 (%3)</translation>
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
    <message>
        <source>Анализ прочности</source>
        <translation>Strength analysis</translation>
    </message>
    <message>
        <source>Без рисунков</source>
        <translation>Without pictures</translation>
    </message>
    <message>
        <source>С рисунками</source>
        <translation>With pictures</translation>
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
    <name>TBuildingReportForm</name>
    <message>
        <source>Анализ здания</source>
        <translation>Building analysis</translation>
    </message>
    <message>
        <source>Сохранить в PDF…</source>
        <translation>Save as PDF…</translation>
    </message>
</context>
<context>
    <name>TDimensionsView</name>
    <message>
        <source>Размеры</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>X, м:</source>
        <translation>X, m:</translation>
    </message>
    <message>
        <source>Y, м:</source>
        <translation>Y, m:</translation>
    </message>
    <message>
        <source>Длина, м:</source>
        <translation>Length, m:</translation>
    </message>
    <message>
        <source>Ширина, м:</source>
        <translation>Width, m:</translation>
    </message>
    <message>
        <source>Угол, °:</source>
        <translation>Angle, °:</translation>
    </message>
</context>
<context>
    <name>TDxfImportDialog</name>
    <message>
        <source>Импорт DXF</source>
        <translation>DXF import</translation>
    </message>
    <message>
        <source>Слой</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>Объектов</source>
        <translation>Entities</translation>
    </message>
    <message>
        <source>Что из него сделать</source>
        <translation>Import as</translation>
    </message>
    <message>
        <source>В чертеже не указаны единицы. Единицы чертежа:</source>
        <translation>The drawing names no units. Its units:</translation>
    </message>
</context>
<context>
    <name>TFloorTabs</name>
    <message>
        <source>Новый этаж</source>
        <translation>New floor</translation>
    </message>
    <message>
        <source>Дублировать этаж</source>
        <translation>Duplicate floor</translation>
    </message>
    <message>
        <source>Удалить этаж</source>
        <translation>Delete floor</translation>
    </message>
    <message>
        <source>Выше</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Ниже</source>
        <translation>Down</translation>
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
        <source>Врезать проёмы в стены</source>
        <translation>Cut openings into walls</translation>
    </message>
    <message>
        <source>Дверь или окно, поставленные на стену, вырезают её часть под собой</source>
        <translation>A door or window placed on a wall cuts the part of the wall under it</translation>
    </message>
    <message>
        <source>Инструмент остаётся выбранным</source>
        <translation>Tool stays chosen</translation>
    </message>
    <message>
        <source>После размещения инструмент не сменяется редактированием до Escape</source>
        <translation>After a placement the tool stays chosen until Escape</translation>
    </message>
    <message>
        <source>Подложка</source>
        <translation>Underlay</translation>
    </message>
    <message>
        <source>Загрузить…</source>
        <translation>Load…</translation>
    </message>
    <message>
        <source>Калибровать по двум точкам</source>
        <translation>Calibrate by two points</translation>
    </message>
    <message>
        <source>Указать две точки подложки и расстояние между ними</source>
        <translation>Click two points of the underlay and type their distance</translation>
    </message>
    <message>
        <source>Совместить с сеткой</source>
        <translation>Align with the grid</translation>
    </message>
    <message>
        <source>Перенести точку подложки в узел сетки</source>
        <translation>Move a point of the underlay to a grid node</translation>
    </message>
    <message>
        <source>Выровнять по стене</source>
        <translation>Straighten along a wall</translation>
    </message>
    <message>
        <source>Повернуть подложку по двум точкам вдоль стены</source>
        <translation>Turn the underlay by two points along a wall</translation>
    </message>
    <message>
        <source>Масштаб листа…</source>
        <translation>Sheet scale…</translation>
    </message>
    <message>
        <source>Масштаб страницы PDF: 1:50, 1:100 или 1:200</source>
        <translation>Scale of the PDF page: 1:50, 1:100 or 1:200</translation>
    </message>
    <message>
        <source>Прозрачность…</source>
        <translation>Opacity…</translation>
    </message>
    <message>
        <source>Непрозрачность подложки в процентах</source>
        <translation>Opacity of the underlay in percent</translation>
    </message>
    <message>
        <source>Закрепить подложку</source>
        <translation>Lock the underlay</translation>
    </message>
    <message>
        <source>Запретить калибровку подложки</source>
        <translation>Forbid calibrating the underlay</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Убрать подложку из плана</source>
        <translation>Take the underlay away from the plan</translation>
    </message>
    <message>
        <source>Показать или скрыть подложку</source>
        <translation>Show or hide the underlay</translation>
    </message>
    <message>
        <source>Импорт DXF…</source>
        <translation>Import DXF…</translation>
    </message>
    <message>
        <source>Взять стены, двери и окна из чертежа DXF</source>
        <translation>Take walls, doors and windows from a DXF drawing</translation>
    </message>
    <message>
        <source>Положить под план рисунок, страницу PDF или чертёж DXF</source>
        <translation>Put a picture, a PDF page or a DXF drawing under the plan</translation>
    </message>
    <message>
        <source>Слои…</source>
        <translation>Layers…</translation>
    </message>
    <message>
        <source>Показать или скрыть слои чертежа DXF</source>
        <translation>Show or hide the layers of the DXF drawing</translation>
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
    <message>
        <source>Анализ здания</source>
        <translation>Building analysis</translation>
    </message>
    <message>
        <source>Проанализировать все этажи по очереди</source>
        <translation>Analyse every floor in turn</translation>
    </message>
    <message>
        <source>Показать этаж ниже</source>
        <translation>Show floor below</translation>
    </message>
    <message>
        <source>Показать нижний этаж бледно под планом</source>
        <translation>Show the floor below faintly under the plan</translation>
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
    <name>Underlay</name>
    <message>
        <source>У плана нет подложки: загрузите её через «Файл → Подложка»</source>
        <translation>The plan has no underlay: load one with “File → Underlay”</translation>
    </message>
    <message>
        <source>Страница PDF</source>
        <translation>PDF page</translation>
    </message>
    <message>
        <source>Страница для подложки:</source>
        <translation>Page for the underlay:</translation>
    </message>
    <message>
        <source>Подложка закреплена: снимите закрепление, чтобы её калибровать</source>
        <translation>The underlay is locked: unlock it to calibrate it</translation>
    </message>
    <message>
        <source>Масштаб листа</source>
        <translation>Sheet scale</translation>
    </message>
    <message>
        <source>Масштаб:</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>Подложка</source>
        <translation>Underlay</translation>
    </message>
    <message>
        <source>Непрозрачность, %:</source>
        <translation>Opacity, %:</translation>
    </message>
    <message>
        <source>Калибровка подложки</source>
        <translation>Underlay calibration</translation>
    </message>
    <message>
        <source>Расстояние между точками, м:</source>
        <translation>Distance between the points, m:</translation>
    </message>
    <message>
        <source>Подложка: щёлкните вторую точку отрезка известной длины</source>
        <translation>Underlay: click the second point of the known length</translation>
    </message>
    <message>
        <source>Подложка: щёлкните первую точку отрезка известной длины (Esc — отмена)</source>
        <translation>Underlay: click the first point of a known length (Esc cancels)</translation>
    </message>
    <message>
        <source>Подложка: щёлкните узел сетки, куда перенести эту точку</source>
        <translation>Underlay: click the grid node this point goes to</translation>
    </message>
    <message>
        <source>Подложка: щёлкните точку подложки, которую нужно совместить с узлом сетки (Esc — отмена)</source>
        <translation>Underlay: click the point of the underlay to put on a grid node (Esc cancels)</translation>
    </message>
    <message>
        <source>Подложка: щёлкните вторую точку вдоль стены</source>
        <translation>Underlay: click the second point along the wall</translation>
    </message>
    <message>
        <source>Подложка: щёлкните две точки вдоль стены, которая должна быть горизонтальной или вертикальной (Esc — отмена)</source>
        <translation>Underlay: click two points along a wall that should be horizontal or vertical (Esc cancels)</translation>
    </message>
    <message>
        <source>Слои есть только у подложки из чертежа DXF</source>
        <translation>Only an underlay from a DXF drawing has layers</translation>
    </message>
    <message>
        <source>Слои подложки</source>
        <translation>Underlay layers</translation>
    </message>
    <message>
        <source>Показывать слои:</source>
        <translation>Layers shown:</translation>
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
        <source>размеры</source>
        <translation>dimensions</translation>
    </message>
    <message>
        <source>контур помещения</source>
        <translation>room outline</translation>
    </message>
    <message>
        <source>загрузка подложки</source>
        <translation>loading the underlay</translation>
    </message>
    <message>
        <source>масштаб подложки</source>
        <translation>underlay scale</translation>
    </message>
    <message>
        <source>прозрачность подложки</source>
        <translation>underlay opacity</translation>
    </message>
    <message>
        <source>показ подложки</source>
        <translation>showing the underlay</translation>
    </message>
    <message>
        <source>скрытие подложки</source>
        <translation>hiding the underlay</translation>
    </message>
    <message>
        <source>закрепление подложки</source>
        <translation>locking the underlay</translation>
    </message>
    <message>
        <source>открепление подложки</source>
        <translation>unlocking the underlay</translation>
    </message>
    <message>
        <source>перемещение подложки</source>
        <translation>moving the underlay</translation>
    </message>
    <message>
        <source>выравнивание подложки</source>
        <translation>straightening the underlay</translation>
    </message>
    <message>
        <source>слои подложки</source>
        <translation>underlay layers</translation>
    </message>
    <message>
        <source>импорт DXF</source>
        <translation>DXF import</translation>
    </message>
    <message>
        <source>удаление подложки</source>
        <translation>removing the underlay</translation>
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
    <message>
        <source>новый этаж</source>
        <translation>new floor</translation>
    </message>
    <message>
        <source>дублирование этажа</source>
        <translation>floor duplication</translation>
    </message>
    <message>
        <source>удаление этажа</source>
        <translation>floor deletion</translation>
    </message>
    <message>
        <source>переименование этажа</source>
        <translation>floor renaming</translation>
    </message>
    <message>
        <source>перемещение этажа</source>
        <translation>floor move</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>м</source>
        <translation>m</translation>
    </message>
</context>
</TS>
