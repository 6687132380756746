#pragma once
// The dispatcher's branch and mouse step of the volume between two terrain
// models: 5405 over two models of the project, and 5410 with its step
// "Vol_Mdt_Pol" over the model inside a picked polyline.
namespace vlm::ordenes {

void Instala_Ordenes_MDT_Volumen();

}  // namespace vlm::ordenes
