// catalogue: every model of the built-in detector catalogue.
#include "Commands.h"
#include "export/Json.h"

#include "detectors/Catalogue.h"

#include <QJsonArray>

// Prints the catalogue as one JSON object, with an array of models under each family's key. A
// family's figure keys and a model's figures are paired by index, so each model needs at least as
// many figures as its family lists.
int RunCatalogue(const TCliArgs& args, std::ostream& out)
{
    RequireArgCount(args, 0, 0);
    QJsonObject root;
    for (const TCatalogueFamily& family : CatalogueFamilies()) {
        QJsonArray models;
        for (const TCatalogueModel& m : family.Models) {
            QJsonObject o{{"ID", m.ID}, {"Name", JsonText(m.Name)}};
            for (std::size_t i = 0; i < family.Figures.size(); ++i)
                o.insert(family.Figures[i].Key, m.Figures[i]);
            models.append(o);
        }
        root.insert(family.Key, models);
    }
    WriteJson(out, root);
    return 0;
}
