#include "export/ReportTables.h"

#include "export/ReportWords.h"

namespace {

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }
QString Range(int16_t from, int16_t to) { return QString("от %1 до %2").arg(from).arg(to); }
QString YesNo(bool value) { return value ? "да" : "нет"; }
const QString Price = QString(", ") + PriceUnit;

} // namespace

TReportTable ProjectTable(const TReportData& r)
{
    const TProjectInfo& p = r.Project;
    TReportTable t{"Проект", {{"Параметр", 3}, {"Значение", 2}}, {}};
    t.Rows = {
        {"Название проекта", Text(p.Name)},
        {"Файл", r.FileName.empty() ? "не сохранен" : Text(r.FileName)},
        {"Дата отчета", r.Made.toString("dd.MM.yyyy HH:mm")},
        {"Годовой диапазон изменения температуры окружающей среды (С)", Range(p.ATempMin, p.ATempMax)},
        {"Годовой диапазон изменения температуры в охраняемом помещении (С)", Range(p.BTempMin, p.BTempMax)},
        {"Годовой диапазон изменения влажности в охраняемом помещении (%)", Range(p.HidMin, p.HidMax)},
        {"Прочность пола охраняемого помещения (%)", QString::number(p.FloorDurab)},
        {"Прочность потолка охраняемого помещения (%)", QString::number(p.CeilDurab)},
        {"Наличие туманов, снежных заносов и т.д.", YesNo(p.Fog)},
        {"Возможность возникновения сейсмических колебаний, вибрации и т.д.", YesNo(p.Vibro)},
    };
    return t;
}

TReportTable FiguresTable(const TReportData& r)
{
    TReportTable t{"Результаты анализа", {{"Показатель", 4}, {"Значение", 1, true}, {"Единицы", 1}}, {}};
    if (!r.Figures) {
        t.Rows.push_back({"Модель системы охраны должна включать хотя бы один охраняемый объект", "", ""});
        return t;
    }
    const std::string* values[4] = {&r.Figures->Edit1, &r.Figures->Edit2, &r.Figures->Edit3, &r.Figures->Edit4};
    for (std::size_t i = 0; i < FigureWords.size(); ++i)
        t.Rows.push_back({Text(FigureLabelLine(i)), Text(*values[i]), FigureWords[i].Unit});
    return t;
}

TReportTable TargetsTable(const TReportData& r)
{
    TReportTable t{"Цели",
                   {{"Цель", 1.4},
                    {"Описание", 1.5},
                    {"Прочность, %", 1.1, true},
                    {"Слабейший элемент", 1.4},
                    {"Описание элемента", 1.5},
                    {"Прочность элемента, %", 1.2, true},
                    {"Охват, %", 0.9, true}},
                   {}};
    for (const TTargetRow& row : r.Targets) {
        QStringList cells = {Text(ElementName(row.Target.Kind, row.Target.Number)), Text(row.Target.Description),
                             QString::number(row.Target.Strength)};
        if (const std::optional<TReportElement>& w = row.Weakest)
            cells << Text(ElementName(w->Kind, w->Number)) << Text(w->Description) << QString::number(w->Strength);
        else
            cells << NoContourText << "" << "";
        cells << Text(row.Coverage);
        t.Rows.push_back(cells);
    }
    return t;
}

TReportTable BillTable(const TReportData& r)
{
    TReportTable t{"Спецификация оборудования",
                   {{"Тип", 1.6},
                    {"Код", 0.5, true},
                    {"Модель", 2.2},
                    {"Кол-во", 0.7, true},
                    {"Цена" + Price, 1, true},
                    {"Сумма" + Price, 1, true}},
                   {}};
    for (const TBillRow& b : r.Bill)
        t.Rows.push_back({Text(b.Family), b.ModelId ? QString::number(b.ModelId) : "", Text(b.Model),
                          QString::number(b.Count), QString::number(b.UnitPrice), QString::number(b.Total)});
    t.Rows.push_back({"Итого", "", "", "", "", QString::number(BillTotal(r.Bill))});
    return t;
}
