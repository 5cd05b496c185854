#pragma once
// The data module's shared pictures, drawn here (the module ships no picture files): the
// refrigerated vehicles of a plant's fleet by kind and the four sides of a vehicle's check list,
// 256 x 150 pixels, and tyres by the state of their tread, 48 x 70; transparent around the
// drawing.

namespace vcl {
class TImageList;
}

// Pictures of imageListVeiculos.
enum TImagemVeiculo { ivVUC, ivToco, ivTruck, ivCarreta, kImagensVeiculo };
// Pictures of ImageListCheckListVeiculos.
enum TImagemCheckList {
  icFrente,
  icLateralEsquerda,
  icLateralDireita,
  icTraseira,
  kImagensCheckList
};
// Pictures of ImageListPneus.
enum TImagemPneu { ipNovo, ipMeiaVida, ipGasto, ipRecapado, ipAvariado, kImagensPneu };

// Fill a list of the size named above with its pictures, in the order of their enumeration.
void DesenhaVeiculos(vcl::TImageList& lista);
void DesenhaCheckListVeiculos(vcl::TImageList& lista);
void DesenhaPneus(vcl::TImageList& lista);
