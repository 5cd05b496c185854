#pragma once
// "Importação de XML CTe 2.00 e NFe 3.10": the import window for an NF-e of layout 3.10 or a
// CT-e of layout 2.00 (and the freight platform's CT-e of other layouts). It is the newest
// window with what this generation lacks hidden and its own reading, mapping and booking.
#include <string>

#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

namespace procNFe_v310 {
class IXMLTNfeProc;
}

class TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo : public TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo {
  VCL_CLASS(TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo, TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo)
 public:
  explicit TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(vcl::TComponent* AOwner);
  ~TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo() override;
  importacaoxml::TGeracao Geracao() const override { return importacaoxml::TGeracao::Segunda; }

  // ==== the window and its reading (U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.cpp,
  //      LeituraSegundaGeracaoJanelaImportacaoXml.cpp)
  procNFe_v310::IXMLTNfeProc* DocXML310 = nullptr;
  vcl::TLabel* lblOrdemCompra = nullptr;
  vcl::TSpeedButton* B_OrdemCompra = nullptr;
  vcl::TSpeedButton* B_LimpaOC = nullptr;
  void ExecutaWS(const std::string& tipo) override;
  void CarregaDadosNotaFiscal() override;
  void FormCreate(vcl::TObject* Sender) override;
  void FormShow(vcl::TObject* Sender) override;
  void edt_CategoriaEntradaExit(vcl::TObject* Sender) override;

  // ==== the mapping (MapeamentoSegundaGeracaoJanelaImportacaoXml.cpp)
  void buscaDeParaCategoria() override;

  // ==== the purchase-order buttons and the booking (GravacaoSegundaGeracaoJanelaImportacaoXml.cpp)
  void B_OrdemCompraClick(vcl::TObject* Sender);
  void B_LimpaOCClick(vcl::TObject* Sender);
  void B_GravaClick(vcl::TObject* Sender) override;
};
