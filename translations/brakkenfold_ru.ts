<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Editor</name>
    <message numerus="yes">
        <source>Вырезано: оба слоя, клеток: %n</source>
        <translation>
            <numerusform>Вырезано: оба слоя, клеток: %n</numerusform>
            <numerusform>Вырезано: оба слоя, клеток: %n</numerusform>
            <numerusform>Вырезано: оба слоя, клеток: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Скопировано: оба слоя, клеток: %n</source>
        <translation>
            <numerusform>Скопировано: оба слоя, клеток: %n</numerusform>
            <numerusform>Скопировано: оба слоя, клеток: %n</numerusform>
            <numerusform>Скопировано: оба слоя, клеток: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Вырезано: слой «%1», клеток: %n</source>
        <translation>
            <numerusform>Вырезано: слой «%1», клеток: %n</numerusform>
            <numerusform>Вырезано: слой «%1», клеток: %n</numerusform>
            <numerusform>Вырезано: слой «%1», клеток: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Скопировано: слой «%1», клеток: %n</source>
        <translation>
            <numerusform>Скопировано: слой «%1», клеток: %n</numerusform>
            <numerusform>Скопировано: слой «%1», клеток: %n</numerusform>
            <numerusform>Скопировано: слой «%1», клеток: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Изменится клеток: %n</source>
        <translation>
            <numerusform>Изменится клеток: %n</numerusform>
            <numerusform>Изменится клеток: %n</numerusform>
            <numerusform>Изменится клеток: %n</numerusform>
        </translation>
    </message>
</context>
</TS>
