#include "inbound/detail/U_MsgRegraNaoLocalizada.h"

#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/intake/U_Nota_Entrada_Novo.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

TF_MsgRegraNaoLocalizada* F_MsgRegraNaoLocalizada = nullptr;

namespace {

constexpr int kLarguraCliente = 618;
constexpr int kAlturaCliente = 498;

// A read-only value with its caption above it.
TEdit* Valor(TForm* dono, TWinControl* pai, const char* nome, const char* legenda, int x, int y,
             int largura) {
  if (legenda && *legenda) controles::Rotulo(dono, pai, legenda, x, y, largura);
  TEdit* e = controles::Campo(dono, pai, nome, x, y + 16, largura);
  e->SetReadOnly(true);
  e->SetColor(clBtnFace);
  e->SetTabStop(false);
  return e;
}

TGroupBox* Grupo(TForm* dono, const char* nome, const char* legenda, int altura) {
  auto* g = new TGroupBox(dono);
  g->SetName(nome);
  g->SetParent(dono);
  g->SetCaption(legenda);
  g->SetBounds(8, 0, kLarguraCliente - 16, altura);
  return g;
}

std::string Texto(data::TDataSet* ds, const char* campo) {
  if (ds == nullptr || !ds->Active() || ds->IsEmpty()) return "";
  data::TField* f = ds->FindField(campo);
  return f == nullptr || f->IsNull() ? std::string() : f->AsString();
}
std::int64_t Numero(data::TDataSet* ds, const char* campo) {
  if (ds == nullptr || !ds->Active() || ds->IsEmpty()) return 0;
  data::TField* f = ds->FindField(campo);
  return f == nullptr || f->IsNull() ? 0 : static_cast<std::int64_t>(f->AsFloat());
}

}  // namespace

std::string DescricaoNaturezaEstabelecimento(std::int64_t natureza) {
  switch (natureza) {
    case 1:
      return "Distribuidor";
    case 2:
      return "Fabricante";
    case 3:
      return "Operador Logístico";
    case 4:
      return "Importador";
    default:
      return "";
  }
}

std::string DescricaoEnquadramento(std::int64_t enquadramento) {
  switch (enquadramento) {
    case 1:
      return "Consumidor";
    case 2:
      return "Simples Nacional";
    default:
      return "";
  }
}

TF_MsgRegraNaoLocalizada::TF_MsgRegraNaoLocalizada(TComponent* AOwner) : TForm(AOwner) {
  SetName("F_MsgRegraNaoLocalizada");
  SetCaption("ATENÇÃO");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(kLarguraCliente);
  SetClientHeight(kAlturaCliente);

  pnTopo = new TPanel(this);
  pnTopo->SetName("pnTopo");
  pnTopo->SetParent(this);
  pnTopo->SetCaption("");
  pnTopo->SetBevelOuter(bvNone);
  pnTopo->SetColor(clWhite);
  pnTopo->SetBounds(0, 0, kLarguraCliente, 60);
  imgAtencao = new TImage(this);
  imgAtencao->SetName("imgAtencao");
  imgAtencao->SetParent(pnTopo);
  imgAtencao->SetBounds(12, 10, 40, 40);
  imgAtencao->LoadStockGlyph(TStockGlyph::Warning, 40);
  lblMensagem = controles::Rotulo(this, pnTopo, "lblMensagem",
                                  "Não foram localizadas todas as Regras de Impostos necessárias "
                                  "para realizar a entrada desse produto.",
                                  64, 12, kLarguraCliente - 76);
  lblMensagem->SetWordWrap(true);
  lblMensagem->SetHeight(36);
  {
    TFont f = lblMensagem->Font();
    f.Color = clRed;
    f.Style = fsBold;
    lblMensagem->SetFont(f);
  }

  gbItem = Grupo(this, "gbItem", " Ítem da Nota Entrada ", 112);
  gbItem->SetTop(68);
  edtDataEntrada = Valor(this, gbItem, "edtDataEntrada", "Data Entrada", 10, 18, 110);
  edtCategoria = Valor(this, gbItem, "edtCategoria", "Categoria", 130, 18, 70);
  edtNomeCategoria = Valor(this, gbItem, "edtNomeCategoria", "", 204, 18, 386);
  edtMaterial = Valor(this, gbItem, "edtMaterial", "Produto", 10, 62, 110);
  edtNomeMaterial = Valor(this, gbItem, "edtNomeMaterial", "", 124, 62, 466);

  gbIcms = Grupo(this, "gbIcms", " Regra de ICMS não localizada ", 70);
  edtUfOrigem = Valor(this, gbIcms, "edtUfOrigem", "UF Origem", 10, 18, 64);
  edtUfDestino = Valor(this, gbIcms, "edtUfDestino", "UF Destino", 84, 18, 64);
  edtNcmIcms = Valor(this, gbIcms, "edtNcmIcms", "NCM", 158, 18, 100);
  edtNatureza = Valor(this, gbIcms, "edtNatureza", "Natureza", 268, 18, 150);
  edtEnquadramentoIcms = Valor(this, gbIcms, "edtEnquadramentoIcms", "Enquadramento", 428, 18, 162);

  gbIpi = Grupo(this, "gbIpi", " Regra de IPI não localizada ", 70);
  edtNcmIpi = Valor(this, gbIpi, "edtNcmIpi", "NCM", 10, 18, 100);
  edtFornecedorIpi = Valor(this, gbIpi, "edtFornecedorIpi", "Fornecedor", 120, 18, 80);
  edtRazaoSocialIpi = Valor(this, gbIpi, "edtRazaoSocialIpi", "", 204, 18, 386);

  gbPisCofins = Grupo(this, "gbPisCofins", " Regra de PIS/COFINS não localizada ", 112);
  edtNcmPisCofins = Valor(this, gbPisCofins, "edtNcmPisCofins", "NCM", 10, 18, 100);
  edtEnquadramentoPisCofins =
      Valor(this, gbPisCofins, "edtEnquadramentoPisCofins", "Enquadramento", 120, 18, 162);
  edtFornecedorPisCofins =
      Valor(this, gbPisCofins, "edtFornecedorPisCofins", "Fornecedor", 10, 62, 110);
  edtRazaoSocialPisCofins = Valor(this, gbPisCofins, "edtRazaoSocialPisCofins", "", 124, 62, 466);

  btnOk =
      controles::Botao(this, this, "btnOk", "OK", kLarguraCliente - 91, kAlturaCliente - 35, 83);
  btnOk->ModalResult = mrOk;
  btnOk->Default = true;
  btnOk->Cancel = true;

  // Fixed size: a resize puts the window back.
  OnResize = [this](TObject*) {
    if (ClientWidth() != kLarguraCliente) SetClientWidth(kLarguraCliente);
    if (ClientHeight() != kAlturaCliente) SetClientHeight(kAlturaCliente);
  };

  if (F_Nota_Entrada_Novo) Nota = F_Nota_Entrada_Novo->Q_Nota_Entrada;
  if (TF_Nota_Entrada_Detalhe_Novo* d = NotaEntradaDetalheAtual()) Item = d->Q_Item_Entrada;
}

TF_MsgRegraNaoLocalizada::~TF_MsgRegraNaoLocalizada() {
  if (F_MsgRegraNaoLocalizada == this) F_MsgRegraNaoLocalizada = nullptr;
}

void TF_MsgRegraNaoLocalizada::ChamaTela(bool icms, bool ipi, bool pisCofins) {
  // The note's values the look-up used.
  if (Nota && Nota->Active() && !Nota->IsEmpty()) {
    data::TField* entrada = Nota->FindField("DATA_ENTRADA");
    edtDataEntrada->SetText(entrada && !entrada->IsNull()
                                ? rtl::FormatDateTime("dd/mm/yyyy", entrada->AsDateTime())
                                : "");
  }
  edtCategoria->SetText(Texto(Nota, "SEQUENCIAL_CATEGORIA_ENTRADA"));
  edtNomeCategoria->SetText(Texto(Nota, "NOME_CATEGORIA"));
  edtUfOrigem->SetText(Texto(Nota, "UF_CLIENTE_FORNECEDOR"));
  edtUfDestino->SetText(Texto(Nota, "UF_EMPRESA"));
  const std::string natureza =
      DescricaoNaturezaEstabelecimento(Numero(Nota, "NATUREZA_ESTABELECIMENTO"));
  const std::string enquadramento = DescricaoEnquadramento(Numero(Nota, "ENQUADRAMENTO"));
  edtNatureza->SetText(natureza);
  edtEnquadramentoIcms->SetText(enquadramento);
  edtEnquadramentoPisCofins->SetText(enquadramento);
  for (TEdit* e : {edtFornecedorIpi, edtFornecedorPisCofins})
    e->SetText(Texto(Nota, "CODIGO_FORNECEDOR"));
  for (TEdit* e : {edtRazaoSocialIpi, edtRazaoSocialPisCofins})
    e->SetText(Texto(Nota, "RAZAO_SOCIAL_FORNECEDOR"));

  // The item's product and NCM; read from the material when the item's row does not bring them.
  const std::string material = Texto(Item, "CODIGO_MATERIAL");
  std::string nome = Texto(Item, "NOME_MATERIAL");
  std::string ncm = Texto(Item, "CODIGO_NCM");
  if (!material.empty() && (nome.empty() || ncm.empty())) {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT M.NOME, CF.CODIGO_NCM FROM ZELTA_MAT.MATERIAL M"
        "  LEFT JOIN ZELTA_FIS.CLASSIFICACAO_FISCAL CF"
        "    ON CF.ID_CLASSIFICACAO_FISCAL = M.ID_CLASSIFICACAO_FISCAL"
        " WHERE M.CODIGO_MATERIAL = :M");
    q.ParamByName("M")->SetAsFloat(Item->FieldByName("CODIGO_MATERIAL")->AsFloat());
    q.Open();
    if (!q.IsEmpty()) {
      if (nome.empty()) nome = q.Fields()[0]->AsString();
      if (ncm.empty() && !q.Fields()[1]->IsNull()) ncm = q.Fields()[1]->AsString();
    }
  }
  edtMaterial->SetText(material);
  edtNomeMaterial->SetText(nome);
  for (TEdit* e : {edtNcmIcms, edtNcmIpi, edtNcmPisCofins}) e->SetText(ncm);
  // Long texts read from their start.
  for (TEdit* e : {edtNomeCategoria, edtNomeMaterial, edtRazaoSocialIpi, edtRazaoSocialPisCofins})
    e->SetSelStart(0);

  // The boxes of the missing rules, stacked from the top in their order.
  int topo = gbItem->Top() + gbItem->Height() + 6;
  for (auto [caixa, faltando] :
       {std::pair{gbIcms, icms}, std::pair{gbIpi, ipi}, std::pair{gbPisCofins, pisCofins}}) {
    caixa->SetVisible(faltando);
    if (!faltando) continue;
    caixa->SetTop(topo);
    topo += caixa->Height() + 6;
  }
  ShowModal();
  Release();
}
