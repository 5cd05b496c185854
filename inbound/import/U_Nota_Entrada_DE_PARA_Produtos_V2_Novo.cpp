// The second generation's window: what it lacks of the newest one, its creation, its show and
// its category exit.
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"

#include "frame/forms/C_Global_Form.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "inbound/import/CamposImportacaoXml.h"
#include "inbound/import/LeituraImportacaoXml.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Forms.h"
#include "platform/xml/XmlDom.h"
#include "xmlbind/procCTe_v200.h"
#include "xmlbind/procNFe_v310.h"

using namespace vcl;
using importacaoxml::Num;
using importacaoxml::Txt;
using TJanela = TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo;

TJanela::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(TComponent* AOwner)
    : TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(AOwner) {
  SetName("F_Nota_Entrada_DE_PARA_Produtos_V2_Novo");
  SetCaption("Importação de XML CTe 2.00 e NFe 3.10");

  // No right-hand panel: the purchase orders are a memo in the header.
  pnTopoDireito->SetVisible(false);
  Panel_Dados->SetHeight(120);
  lblOrdemCompra =
      controles::Rotulo(this, Panel_Dados, "lblOrdemCompra", "Ordem Compra", 8, 94, 90);
  Memo_OrdemCompra->SetParent(Panel_Dados);
  Memo_OrdemCompra->SetBounds(100, 88, 300, 28);
  Memo_OrdemCompra->SetVisible(true);
  B_OrdemCompra = controles::Pesquisa(this, Panel_Dados, "B_OrdemCompra", 404, 91);
  B_OrdemCompra->OnClick = [this](TObject* s) { B_OrdemCompraClick(s); };
  B_LimpaOC = new TSpeedButton(this);
  B_LimpaOC->SetName("B_LimpaOC");
  B_LimpaOC->SetParent(Panel_Dados);
  B_LimpaOC->SetBounds(430, 90, 24, 24);
  B_LimpaOC->SetGlyph(TStockGlyph::Delete);
  B_LimpaOC->SetHint("Limpar");
  B_LimpaOC->SetShowHint(true);
  B_LimpaOC->OnClick = [this](TObject* s) { B_LimpaOCClick(s); };

  // No remittance note, boxes, rate reduction or retained ST; no "ICMS ST" band.
  for (const char* campo : {"NotaRemessa", "QtdeCxPc", "ReducaoIcms", "AliquotaIcmsST"})
    ColunaItem(campo)->SetVisible(false);
  for (int i = 0; i < cxGrid1DBBandedTableView1->BandCount(); ++i)
    if (cxGrid1DBBandedTableView1->Bands(i).Caption == "ICMS ST")
      cxGrid1DBBandedTableView1->Bands(i).Visible = false;
  // No advances among the payables, no not-found panels.
  cxGrid2DBTableView1->GetColumnByFieldName("AdiantamentoDescricao")->SetVisible(false);
  pnlDocRefNaoEncontrado->SetVisible(false);
  pnlDocRefNaoEncontradoSaida->SetVisible(false);
}

TJanela::~TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo() = default;

void TJanela::FormCreate(TObject* Sender) {
  // The unattended flag is the caller's: creating this window leaves it as it is.
  TF_DetailGrid5::FormCreate(Sender);
  Confere = false;
  ExisteRegraCTE = false;
  ExisteRegraNFE = false;
  if (!RegrasImposto) RegrasImposto = new TF_Nota_Entrada_Detalhe_Item_RegrasImposto(nullptr);
}

void TJanela::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  HabilitaDesabilitaImpostoEntradaAutomatico();
  CarregaDadosNotaFiscal();
}

void TJanela::ExecutaWS(const std::string& tipo) {
  if (tipo != "NFE") {
    // A CT-e reads as in the newest window.
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ExecutaWS(tipo);
    DocXML310 = nullptr;
    return;
  }
  try {
    XMLDocument1.SetActive(true);
  } catch (const xml::EDOMParseError& e) {
    throw rtl::Exception(importacaoxml::MensagemXmlInvalido(e));
  }
  DocXML310 = procNFe_v310::BindNfeProc310(XMLDocument1);
  DocXML = nullptr;
  DocXMLCTe = nullptr;
  auto* inf = DocXML310->NFe()->infNFe();
  auto ouCpf = [](const std::string& cnpj, const std::string& cpf) {
    return cnpj.empty() ? cpf : cnpj;
  };
  CNPJDestinatario = ouCpf(inf->dest()->CNPJ(), inf->dest()->CPF());
  CNPJEmitente = ouCpf(inf->emit()->CNPJ(), inf->emit()->CPF());
}

void TJanela::edt_CategoriaEntradaExit(TObject*) {
  const double categoria = CategoriaDigitada();
  lblCategoria->SetCaption(
      Txt(BuscaValor("ZELTA_MAT.CATEGORIA_NOTA_ENTRADA", "DESCRICAO",
                     "SEQUENCIAL_CATEGORIA_ENTRADA", rtl::Variant(categoria))));
  if (categoria > 0) {
    if (old_Categoria == 0) {
      data::TQuery& c = *q_CategoriaEntrada;
      c.Close();
      c.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsFloat(categoria);
      c.Open();
      if (c.IsEmpty()) {
        Avisa(nNF + " - Categoria de entrada não cadastrada", ".:: Informação ::.");
        if (edt_CategoriaEntrada->CanFocus()) edt_CategoriaEntrada->SetFocus();
        rtl::Abort();
      }
      SetSeqCategoriaEntrada(categoria);
      // Set before the mapping: a mapping that stops is not run again for this window.
      old_Categoria = categoria;
      buscaDeParaCategoria();
      unificaOrdensCompra();
    }
    geraTitulosAutomaticos();
  }
  AtualizaAvisoPreenchimento();
  HabilitaDesabilitaColunasImpostoAuto();
}
