#pragma once
// The extremes report: largest and smallest X, Y and Z of the visible survey,
// the point that holds each, and the spread in each axis.

// Points on layers that are on, and vertices of polylines on layers that are
// on while polylines are displayed, count; ties keep the lower index. Shown
// in "Valores máximos y mínimos:"; nothing changes but the view's
// PasaMaxMin. With no point counted the rows name no point and show no
// values. Errors: "Ver_MaximosyMinimos <step> - Error nº ".
void Ver_MaximosyMinimos();
