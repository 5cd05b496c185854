// The first generation's window: what it lacks of the newer ones, the purchase orders' items
// tab, its creation, the binding of its layouts and its category exit.
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos.h"

#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "inbound/import/CamposImportacaoXml.h"
#include "inbound/import/DialogoDadosXml.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/xml/XmlDom.h"
#include "xmlbind/procCTe_v104.h"
#include "xmlbind/procNFe_v200.h"

using namespace vcl;
using importacaoxml::Num;
using importacaoxml::Txt;

TDialogoDadosXml* F_Dados_XML_Novo = nullptr;

namespace {

// The items of the orders the memo names (temporary key list 0), by order and material.
constexpr const char* kSqlItensCompra =
    "SELECT O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA ORDEM_COMPRA,\n"
    "       I.CODIGO_MATERIAL, M.NOME, I.QUANTIDADE, I.CODIGO_UNIDADE_MEDIDA,\n"
    "       I.VALOR_UNITARIO, I.VALOR_TOTAL\n"
    "  FROM ZELTA_MAT.ORDEM_COMPRA O\n"
    "  JOIN ZELTA_MAT.ITEM_COMPRA I ON I.SEQUENCIAL_ORDEM_COMPRA = O.SEQUENCIAL_ORDEM_COMPRA\n"
    "  LEFT JOIN ZELTA_MAT.V_MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
    " WHERE O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA IN\n"
    "       (SELECT C.CARACTER FROM ZELTA.CLAUSULA_IN C WHERE C.CHAVE = 0)\n"
    " ORDER BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA, I.CODIGO_MATERIAL";

}  // namespace

TF_Nota_Entrada_DE_PARA_Produtos::TF_Nota_Entrada_DE_PARA_Produtos(TComponent* AOwner)
    : TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(AOwner) {
  SetName("F_Nota_Entrada_DE_PARA_Produtos");
  SetCaption("Importação de XML");
  MudaLegendaBotao(B_Grava, "&Grava");
  B_Grava->SetHint("Gravar e fechar a tela");
  MontaPrimeiraGeracao();
}

TF_Nota_Entrada_DE_PARA_Produtos::~TF_Nota_Entrada_DE_PARA_Produtos() = default;

void TF_Nota_Entrada_DE_PARA_Produtos::MontaPrimeiraGeracao() {
  // What this window never had: the category panels, the distribution, the rule viewer, the
  // notices, and the item columns of the newer layouts.
  pnTopoDireito->SetVisible(false);
  GBDistribuicao->SetVisible(false);
  Panel13->SetVisible(false);
  btnVisualizaRegrasImpostos->SetVisible(false);
  lbPreenchimento->SetVisible(false);
  Label8->SetVisible(false);  // no row is kept out of the grouping here
  pnlGerandoNota->SetVisible(false);
  pnlDocRefNaoEncontrado->SetVisible(false);
  pnlDocRefNaoEncontradoSaida->SetVisible(false);
  for (const char* campo : {"AgruparMaterial", "ProdutoValorLiquido", "QuantidadeCompra",
                            "NotaRemessa", "QtdeCxPc", "ReducaoIcms"})
    ColunaItem(campo)->SetVisible(false);
  grpTituloPagar->SetAlign(alClient);
  // Its payables are the document's own: no advance, nothing to remark.
  cxGrid2DBTableView1->GetColumnByFieldName("AdiantamentoDescricao")->SetVisible(false);
  // The notes a CT-e names are not looked up among the company's own.
  cxGridDBTableView1->GetColumnByFieldName("tipo_doc")->SetVisible(false);

  // The purchase orders: a label, the memo and its two buttons in the header.
  lblOrdemCompra = controles::Rotulo(this, Panel_Dados, "Label2", "Ordem Compra", 8, 64, 100);
  Memo_OrdemCompra->SetParent(Panel_Dados);
  Memo_OrdemCompra->SetBounds(112, 60, 200, 28);
  Memo_OrdemCompra->SetReadOnly(true);
  Memo_OrdemCompra->SetVisible(true);
  B_OrdemCompra = new TSpeedButton(this);
  B_OrdemCompra->SetName("B_OrdemCompra");
  B_OrdemCompra->SetParent(Panel_Dados);
  B_OrdemCompra->SetBounds(316, 62, 24, 24);
  B_OrdemCompra->SetGlyph(TStockGlyph::Find);
  B_OrdemCompra->SetHint("Ordem de Compra");
  B_OrdemCompra->SetShowHint(true);
  B_OrdemCompra->OnClick = [this](TObject* s) { B_OrdemCompraClick(s); };
  B_LimpaOC = new TSpeedButton(this);
  B_LimpaOC->SetName("B_LimpaOC");
  B_LimpaOC->SetParent(Panel_Dados);
  B_LimpaOC->SetBounds(342, 62, 24, 24);
  B_LimpaOC->SetGlyph(TStockGlyph::Delete);
  B_LimpaOC->SetHint("Limpar");
  B_LimpaOC->SetShowHint(true);
  B_LimpaOC->OnClick = [this](TObject* s) { B_LimpaOCClick(s); };

  // The items and the linked orders' items on two tabs.
  pgcItens = new TPageControl(this);
  pgcItens->SetName("pgcItens");
  pgcItens->SetParent(Panel3);
  pgcItens->SetAlign(alTop);
  pgcItens->SetHeight(347);
  tsItensNota = controles::Aba(this, pgcItens, "tabItensNota", "Itens Nota");
  tsItensCompra = controles::Aba(this, pgcItens, "tabItensCompra", "Itens Compra");
  cxGrid1->SetParent(tsItensNota);
  cxGrid1->SetAlign(alClient);
  qryItensCompra = Own<data::TQuery>(this, "qryItensCompra", "TQuery", &Database1());
  qryItensCompra->SetSQLText(kSqlItensCompra);
  auto* ds = Own<data::TDataSource>(this, "dsItensCompra", "TDataSource");
  ds->SetDataSet(qryItensCompra);
  grdItensCompra = new TcxGrid(this);
  grdItensCompra->SetName("grdItensCompra");
  grdItensCompra->SetParent(tsItensCompra);
  grdItensCompra->SetAlign(alClient);
  viewItensCompra = new TcxGridDBTableView(this);
  viewItensCompra->SetName("viewItensCompra");
  viewItensCompra->SetDataSource(ds);
  viewItensCompra->Editing = false;
  grdItensCompra->SetActiveView(viewItensCompra);
  struct TColuna {
    const char *campo, *titulo;
    int largura;
  };
  for (const TColuna& c : {TColuna{"ORDEM_COMPRA", "Ordem Compra", 100},
                           {"CODIGO_MATERIAL", "Código Material", 100},
                           {"NOME", "Descrição", 320},
                           {"QUANTIDADE", "Qtde Compra", 90},
                           {"CODIGO_UNIDADE_MEDIDA", "Unidade", 60},
                           {"VALOR_UNITARIO", "Valor Unitário", 100},
                           {"VALOR_TOTAL", "Valor Total", 110}})
    controles::Coluna(viewItensCompra, c.campo, c.titulo, c.largura);
  qryItensCompra->AfterOpen = [this](data::TDataSet& d) {
    d.FieldByName("QUANTIDADE")->SetDisplayFormat(",0.00");
    for (const char* campo : {"VALOR_UNITARIO", "VALOR_TOTAL"})
      d.FieldByName(campo)->SetDisplayFormat("###,###,##0.00");
  };
  pgcItens->SetActivePage(tsItensNota);
}

void TF_Nota_Entrada_DE_PARA_Produtos::FormCreate(TObject* Sender) {
  TF_DetailGrid5::FormCreate(Sender);
  Confere = false;
}

void TF_Nota_Entrada_DE_PARA_Produtos::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  CarregaDadosNotaFiscal();
}

bool TF_Nota_Entrada_DE_PARA_Produtos::CategoriaMarcada(const char* coluna) const {
  return q_CategoriaEntrada->Active() && !q_CategoriaEntrada->IsEmpty() &&
         Num(q_CategoriaEntrada->FieldByName(coluna)->Value()) == 1;
}

// ------------------------------------------------------------------ binding

void TF_Nota_Entrada_DE_PARA_Produtos::ExecutaWS() {
  ExecutaWS(F_Dados_XML_Novo && F_Dados_XML_Novo->RGPTIPO() != 0 ? "CTE" : "NFE");
}

void TF_Nota_Entrada_DE_PARA_Produtos::ExecutaWS(const std::string& tipo) {
  try {
    XMLDocument1.SetActive(true);
  } catch (const xml::EDOMParseError& e) {
    throw rtl::Exception(importacaoxml::MensagemXmlInvalido(e));
  }
  DocXML = nullptr;
  DocXMLCTe = nullptr;
  auto ouCpf = [](const std::string& cnpj, const std::string& cpf) {
    return cnpj.empty() ? cpf : cnpj;
  };
  nEspecie = tipo == "NFE" ? "NFE" : "CTE";
  if (F_Dados_XML_Novo) CodigoEmpresa = Num(F_Dados_XML_Novo->codEmpresa());
  if (nEspecie == "CTE") {
    DocXMLCTe104 = procCTe_v104::BindCteProc104(XMLDocument1);
    DocXML200 = nullptr;
    auto* inf = DocXMLCTe104->CTe()->infCte();
    CNPJDestinatario = ouCpf(inf->dest()->CNPJ(), inf->dest()->CPF());
    CNPJEmitente = inf->emit()->CNPJ();
    CNPJEmitenteCTe = retornaCnpjTomador();
  } else {
    DocXML200 = procNFe_v200::BindNfeProc200(XMLDocument1);
    DocXMLCTe104 = nullptr;
    auto* inf = DocXML200->NFe()->infNFe();
    CNPJDestinatario = ouCpf(inf->dest()->CNPJ(), inf->dest()->CPF());
    // This layout's window keeps the emitter's CNPJ only.
    CNPJEmitente = inf->emit()->CNPJ();
  }
  if (F_Dados_XML_Novo) F_Dados_XML_Novo->SetCNPJDestinatario(CNPJDestinatario);
}

// ------------------------------------------------------------------ the category

void TF_Nota_Entrada_DE_PARA_Produtos::edt_CategoriaEntradaExit(TObject*) {
  const double categoria = CategoriaDigitada();
  lblCategoria->SetCaption(Txt(BuscaValor("ZELTA_MAT.CATEGORIA_NOTA_ENTRADA", "DESCRICAO",
                                          "SEQUENCIAL_CATEGORIA_ENTRADA",
                                          rtl::Variant(categoria))));
  if (categoria <= 0 || old_Categoria != 0) return;
  data::TQuery& c = *q_CategoriaEntrada;
  c.Close();
  c.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsFloat(categoria);
  c.Open();
  if (c.IsEmpty()) {
    Application->MessageBox("Categoria de entrada não cadastrada", ".:: Informação ::.",
                            MB_OK | MB_ICONINFORMATION);
    if (edt_CategoriaEntrada->CanFocus()) edt_CategoriaEntrada->SetFocus();
    rtl::Abort();
  }
  SetSeqCategoriaEntrada(categoria);
  buscaDeParaCategoria();
  geraTitulosPrimeiraGeracao();
}
