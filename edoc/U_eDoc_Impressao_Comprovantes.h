#pragma once
// TF_eDoc_Impressao_Comprovantes ("Impressão Comprovantes"): which delivery documents to print
// or preview. The caller reads the modal result, vVisualiza and the two boxes.
#include "frame/C_Print_Form5.h"
#include "platform/vcl/StdCtrls.h"

class TF_eDoc_Impressao_Comprovantes : public TF_Print_Form5 {
  VCL_CLASS(TF_eDoc_Impressao_Comprovantes, TF_Print_Form5)
 public:
  explicit TF_eDoc_Impressao_Comprovantes(vcl::TComponent* AOwner);

  vcl::TCheckBox* cbxComprovanteEntrega;
  vcl::TCheckBox* cbxRelacaoCanhotos;
  bool vVisualiza = false;

  void FormShow(vcl::TObject* Sender) override;
  void B_VisualizaClick(vcl::TObject* Sender) override;
  void B_ImprimeClick(vcl::TObject* Sender) override;
  void B_SairClick(vcl::TObject* Sender) override;

 private:
  void escolhe(bool visualiza);
};
