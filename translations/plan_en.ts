<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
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
</context>
</TS>
