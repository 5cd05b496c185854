#pragma once
// The page frame of the grid listings: A4 with the company's logo and a title at the top,
// the issue time and the page number at the bottom. The second generation prints nothing for
// an empty dataset; the fifth (TF_Relatorio_Default5) prints its frame anyway.
#include <memory>
#include <string>

#include "platform/print/DataSetPipeline.h"
#include "platform/print/Listagem.h"
#include "platform/vcl/Classes.h"

class TF_Relatorio_Default : public vcl::TComponent {
  VCL_CLASS(TF_Relatorio_Default, vcl::TComponent)
 public:
  explicit TF_Relatorio_Default(vcl::TComponent* AOwner)
      : TF_Relatorio_Default(AOwner, print::TGeracaoListagem::Listagem) {}
  ~TF_Relatorio_Default() override;

  print::TListagem QuickRep;  // the report with its bands
  bool QRImage1Enabled = true;
  int QRImage1Tag = 0;  // 1 once the logo was loaded

  // The caption of the title label QRLabel1.
  void SetTitulo(const std::string& titulo) { QuickRep.SetTitulo(titulo); }
  std::string Titulo() const;
  // The pages as they print (the logo is loaded first).
  print::TReportDocument Prepara();
  // The report in the module's preview.
  void Preview();

 protected:
  TF_Relatorio_Default(vcl::TComponent* AOwner, print::TGeracaoListagem geracao);
  // Loads the current company's logo into the header once; a missing or unreadable logo
  // leaves the picture empty.
  void CarregaLogotipo();
  std::unique_ptr<print::TDataSetPipeline> pipeline_;

 private:
  std::string arquivoLogo_;
};

class TF_Relatorio_Default5 : public TF_Relatorio_Default {
  VCL_CLASS(TF_Relatorio_Default5, TF_Relatorio_Default)
 public:
  explicit TF_Relatorio_Default5(vcl::TComponent* AOwner)
      : TF_Relatorio_Default(AOwner, print::TGeracaoListagem::Listagem5) {}
};
