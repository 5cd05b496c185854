#pragma once
// TF_eDocImpressaoDocumentos ("Impressão de Documentos"): the documents that go with the road
// transport of the CT-e listed under key 16: the subcontracting contract and the paying
// party's declarations (document models, filled per CT-e through key 17), and the freight
// letter and fuelling list of the e-document window that opened it.
#include <functional>
#include <string>
#include <vector>

#include "documents/ModeloDocumento.h"
#include "frame/forms/C_Print_Form5.h"
#include "platform/vcl/Vcl.h"

class TF_eDoc;

class TF_eDocImpressaoDocumentos : public TF_Print_Form5 {
  VCL_CLASS(TF_eDocImpressaoDocumentos, TF_Print_Form5)
 public:
  // The e-document window that opened it, whose freight letters and fuelling list it prints.
  TF_eDocImpressaoDocumentos(vcl::TComponent* AOwner, TF_eDoc* edoc);
  ~TF_eDocImpressaoDocumentos() override;

  vcl::TCheckBox* chkContrato;
  vcl::TCheckBox* chkDeclaracao;
  vcl::TCheckBox* chkCartaFrete;
  vcl::TCheckBox* chkAbastecimento;
  data::TQuery* ppQ_Reports;  // the documents of the listed CT-e, by CT-e and kind

  // The opener's freight letters and fuelling list (printing when true).
  std::function<void(bool imprimir)> imprimeCartaFrete;
  std::function<void(bool imprimir)> previewAbastecimentoViagem;

  std::string Software;
  int cont = 0;
  modelos::TMotorModelos Motor;
  // Every file filled in the last pass, in order.
  std::vector<std::string> Preenchidos;

  void FormCreate(vcl::TObject* Sender) override;
  void FormShow(vcl::TObject* Sender) override;
  void B_VisualizaClick(vcl::TObject* Sender) override;

 private:
  // One contract or declaration row; false when it yielded no document.
  void ProcessaModelo(bool visualiza);
  void Documentos(bool visualiza);
};

extern TF_eDocImpressaoDocumentos* F_eDocImpressaoDocumentos;

// What the e-document windows do on "Documentos" for the ticked CT-e: key 16 filled, this
// window shown modally and released.
void AbreDocumentosCTe(TF_eDoc& edoc, data::TQuery& selecao);
// The same over the CT-e already under key 16.
void MostraDocumentosCTe(TF_eDoc& edoc);
