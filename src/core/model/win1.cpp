/*
 * Describes and draws a window; both the text and the picture gain a sensor part when
 * Data.HasGlassSensor is set.
 */
#include "model/win1.h"

#include "detectors/Catalogue.h"
#include "model/ElementKinds.h"
#include "platform/Checked.h"
#include "platform/TextArgs.h"

void Twindow1::UpdateDescription()
{
    std::string text = WithArgs(Translate("Window", "Окно: %1 Меж. рам: %2 мм "),
                                ChoiceItem(FrameMaterialItems, Data.FrameMaterial), std::to_string(Data.FrameDistance));
    if (Data.HasGlassSensor) {
        std::string name;
        int32_t unused = 0, verI = 0, verN = 0, price = 0;
        uint8_t byte = 0;
        // Just the name is used; the other variables merely receive results. A model number
        // outside 0..65535 raises the range error before the lookup.
        GetGlassDetAtID(rt::toU16(Data.GlassSensorModel), name, 255, unused, verI, verN, price, byte);
        text += WithArgs(Translate("Window", "с датчиком битого стекла %1"), name);
    }
    SetDescription(text);
}

TPlanPoint Twindow1::SensorPoint() const
{
    const TPlanPoint c3 = Corner(3), c4 = Corner(4);
    // Dividing the difference works in either direction: from 0 to 100 gives 25, from 100 to 0
    // gives 75.
    return {rt::add(c4.X, rt::sub(c3.X, c4.X) / 4), rt::add(c4.Y, rt::sub(c3.Y, c4.Y) / 4)};
}

void Twindow1::DrawPicture() const
{
    DrawOutline(psSolid, Colour);
    if (Data.HasGlassSensor) {
        const TPlanPoint dot = SensorPoint();
        DrawSurface.DrawSmallDot(dot.X, dot.Y, RGB(255, 0, 0));
    }
}
