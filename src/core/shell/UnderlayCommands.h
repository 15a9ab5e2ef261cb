#pragma once
// The commands of the drawing under the plan: "Файл → Подложка" and "Вид → Подложка".
#include <string>

inline constexpr const char* UnderlayFileFilter =
    "Рисунок, PDF или DXF|*.PNG;*.JPG;*.JPEG;*.BMP;*.GIF;*.TIF;*.TIFF;*.PDF;*.DXF;*.DWG";

// "Загрузить…": a file, for a PDF with several pages its page; the drawing is put under the plan
// and its calibration begins (a DXF drawing's units calibrate it). A file that cannot be used
// leaves the plan and its underlay alone.
void LoadUnderlayCommand();
// Calibration steps by clicks on the canvas; see TUnderlayStepKind.
void CalibrateUnderlayCommand();
void PlaceUnderlayCommand();
void StraightenUnderlayCommand();
// "Масштаб листа…": 1:50, 1:100 or 1:200 for a PDF page.
void UnderlaySheetScaleCommand();
// "Прозрачность…": the opacity in percent.
void UnderlayOpacityCommand();
// "Слои…": a DXF drawing's layers, each shown or hidden.
void UnderlayLayersCommand();
// "Вид → Подложка" and "Закрепить подложку": check items that turn the state over.
void ShowUnderlayCommand();
void LockUnderlayCommand();
void RemoveUnderlayCommand();

bool HasUnderlay();
bool UnderlayShown();
bool UnderlayLocked();
bool UnderlayHasLayers();
