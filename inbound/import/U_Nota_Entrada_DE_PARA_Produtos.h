#pragma once
// "Importação de XML": the import window for an NF-e of layout 2.00 or a CT-e of layout 1.04.
// It reads the company and the document kind of the XML-import dialog that created it, shows
// the linked purchase orders' items beside the note's, and books by its own rules.
#include <functional>
#include <string>

#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

namespace procNFe_v200 {
class IXMLTNfeProc;
}
namespace procCTe_v104 {
class IXMLCteProc;
}

class TF_Nota_Entrada_DE_PARA_Produtos : public TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo {
  VCL_CLASS(TF_Nota_Entrada_DE_PARA_Produtos, TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo)
 public:
  explicit TF_Nota_Entrada_DE_PARA_Produtos(vcl::TComponent* AOwner);
  ~TF_Nota_Entrada_DE_PARA_Produtos() override;
  importacaoxml::TGeracao Geracao() const override { return importacaoxml::TGeracao::Primeira; }

  // ==== the window and its reading (U_Nota_Entrada_DE_PARA_Produtos.cpp,
  //      LeituraPrimeiraGeracaoJanelaImportacaoXml.cpp)
  procNFe_v200::IXMLTNfeProc* DocXML200 = nullptr;
  procCTe_v104::IXMLCteProc* DocXMLCTe104 = nullptr;
  std::string CNPJEmitenteCTe;  // the CT-e's service taker
  std::string CNPJTipoCTe;      // its role
  // The document's IPI total, apart from the item texts the mapping overwrites.
  std::string GValorIPI;
  // The emitter's supplier code (0 when the entity is none): its titles and carrier plan.
  double CodigoFornecedorEmitente = 0;
  vcl::TLabel* lblOrdemCompra = nullptr;
  vcl::TSpeedButton* B_OrdemCompra = nullptr;
  vcl::TSpeedButton* B_LimpaOC = nullptr;
  vcl::TPageControl* pgcItens = nullptr;
  vcl::TTabSheet* tsItensNota = nullptr;
  vcl::TTabSheet* tsItensCompra = nullptr;
  vcl::TcxGrid* grdItensCompra = nullptr;
  vcl::TcxGridDBTableView* viewItensCompra = nullptr;
  data::TQuery* qryItensCompra = nullptr;
  void ExecutaWS(const std::string& tipo) override;
  // The first generation binds with the kind the dialog chose.
  void ExecutaWS();
  std::string retornaCnpjTomador();
  void CarregaDadosNotaFiscal() override;
  void FormCreate(vcl::TObject* Sender) override;
  void FormShow(vcl::TObject* Sender) override;
  void edt_CategoriaEntradaExit(vcl::TObject* Sender) override;

  // ==== the mapping (MapeamentoPrimeiraGeracaoJanelaImportacaoXml.cpp)
  void buscaDeParaCategoria() override;

  // ==== the order links and the booking (GravacaoPrimeiraGeracaoJanelaImportacaoXml.cpp)
  void B_OrdemCompraClick(vcl::TObject* Sender);
  void B_LimpaOCClick(vcl::TObject* Sender);
  void atualizaItensOrdemCompra();
  void B_GravaClick(vcl::TObject* Sender) override;
  // The items' average unit costs of the booked note recomputed from its rows.
  void atualizaDadosCustoMedioUnitario(double nota);

  // Where the booking commits; a test puts a failing commit in its place.
  static std::function<void(data::TDatabase&)> ConfirmaTransacao;

 protected:
  void MontaPrimeiraGeracao();
  void LeCabecalhoPrimeiraGeracao();
  bool LeEmitentePrimeiraGeracao();
  void LeVencimentosPrimeiraGeracao();
  void LeDocumentosRelacionadosPrimeiraGeracao();
  // The carrier's instalment plan of the category, when it makes the CT-e's titles.
  void geraTitulosPrimeiraGeracao();
  // The booking's stretches: the checks (false when one stopped it), the transaction.
  bool ConfereAntesPrimeiraGeracao();
  void GravaPrimeiraGeracao();
  std::string ModalidadeFreteDocumento() const override;
  // The user's collection company, else the company's own setting for payables.
  double EmpresaLocalTitulos() const override;
  // The category's NOTA_COMPLEMENTO and DEVOLUCAO as the category query holds them.
  bool CategoriaMarcada(const char* coluna) const;
};
