// catalogue: every model of the built-in detector catalogue.
#include "Commands.h"
#include "export/Json.h"

#include "detectors/Catalogue.h"

#include <QJsonArray>

int RunCatalogue(const TCliArgs& args, std::ostream& out)
{
    RequireArgCount(args, 0, 0);
    QJsonArray motion, perimeter, glass;
    for (const TMoveDetModel& m : MotionDetectorModels())
        motion.append(QJsonObject{{"ID", m.ID},
                                  {"Name", JsonText(m.Name)},
                                  {"Corn_rev", m.Corn_rev},
                                  {"Rad_Rev", m.Rad_Rev},
                                  {"Ver_I", m.Ver_I},
                                  {"Ver_N", m.Ver_N},
                                  {"Price", m.Price}});
    for (const TPerimModel& m : PerimeterModels())
        perimeter.append(QJsonObject{{"ID", m.ID},
                                     {"Name", JsonText(m.Name)},
                                     {"Distance", m.Distance},
                                     {"Ver_I", m.Ver_I},
                                     {"Ver_N", m.Ver_N},
                                     {"Price", m.Price}});
    for (const TGlassDetModel& m : GlassDetectorModels())
        glass.append(QJsonObject{
            {"ID", m.ID}, {"Name", JsonText(m.Name)}, {"Ver_I", m.Ver_I}, {"Ver_N", m.Ver_N}, {"Price", m.Price}});
    WriteJson(out, QJsonObject{{"motion", motion}, {"perimeter", perimeter}, {"glass", glass}});
    return 0;
}
