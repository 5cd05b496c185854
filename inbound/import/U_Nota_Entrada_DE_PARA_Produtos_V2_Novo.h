#pragma once
// "Importação de XML CTe 2.00 e NFe 3.10": the import window for an NF-e of layout 3.10 or a
// CT-e of layout 2.00 (and the freight platform's CT-e of other layouts). It is the newest
// window with what this generation lacks hidden and its own reading, mapping and booking.
#include <string>

#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/vcl/Dialogs.h"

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
  // The paper notes and NF-e keys a CT-e carries, into the related documents.
  void LeDocumentosCTe();

  // ==== the mapping (MapeamentoSegundaGeracaoJanelaImportacaoXml.cpp)
  void buscaDeParaCategoria() override;

  // ==== the purchase-order buttons and the booking (GravacaoSegundaGeracaoJanelaImportacaoXml.cpp)
  void B_OrdemCompraClick(vcl::TObject* Sender);
  void B_LimpaOCClick(vcl::TObject* Sender);
  void B_GravaClick(vcl::TObject* Sender) override;
  // The refresh after the booking: the intake list reopened on the note, the detail window's
  // items and flags.
  void atualizaTelasNotaImportada(double nota);
  // The quantity in the material's purchase unit.
  double retornaQtd(const std::string& unidade, double convertida, double quantidade,
                    double material);

 protected:
  std::string ModalidadeFreteDocumento() const override;
  double EmpresaLocalTitulos() const override;
  void ItemGravado(double chaveItem, const importacaoxml::ItemGravacao& g) override;

 private:
  // The booking's steps of this generation.
  bool ConfereAntesDaGravacaoSegunda();
  void ConfereDentroDaGravacaoSegunda();
  void confereQuantidadesSegunda();
  void gravaTitulosPagarSegunda();
  void aposGravacaoSegunda();
  // A message box inside the transaction (raised when no clerk is there), then the silent stop.
  [[noreturn]] void Interrompe(const std::string& texto, const std::string& titulo);
  // A warning or error dialog inside the transaction, then the silent stop.
  [[noreturn]] void InterrompeDialogo(const std::string& texto, vcl::TMsgDlgType tipo);
};
