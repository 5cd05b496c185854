#include "billing/run/U_DistribuicaoZavarudiDetalhe.h"

#include "billing/run/U_DistribuicaoZavarudi.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal2.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

constexpr const char* kNaoConsta =
    "Este produto não consta na lista de produtos ou já foi distribuído ! ";
constexpr const char* kMaiorQueDisponivel =
    "Quantidade Informada maior que disponível ! Qtde a ser inserida: ";

void Rotulo(TForm* dono, TWinControl* pai, const std::string& texto, int x, int y) {
  auto* l = new TLabel(dono);
  l->SetParent(pai);
  l->SetCaption(texto);
  l->SetBounds(x, y, static_cast<int>(texto.size()) * 7 + 4, 16);
}

template <class T>
T* Ligado(TForm* dono, const std::string& nome, data::TDataSource* ds, const std::string& campo,
          int x, int y, int largura) {
  auto* c = new T(dono);
  c->SetName(nome);
  c->SetParent(dono);
  c->SetBounds(x, y, largura, 22);
  c->SetDataSource(ds);
  c->SetDataField(campo);
  return c;
}

}  // namespace

TF_DistribuicaoZavarudiDetalhe::TF_DistribuicaoZavarudiDetalhe(TComponent* AOwner,
                                                               TF_DistribuicaoZavarudi* janela)
    : TF_DetailGrid2(AOwner), janela_(janela) {
  SetName("F_DistribuicaoZavarudiDetalhe");
  SetCaption("Detalhes Distribuição");
  SetClientWidth(560);
  SetClientHeight(170);
  SetPosition(poScreenCenter);
  data::TDataSource* ds = janela->DS_ItemDistribuicao;
  Rotulo(this, this, "Produto", 12, 60);
  DBEdit1 = Ligado<TDBEdit>(this, "DBEdit1", ds, "CODIGO_PRODUTO", 110, 57, 90);
  b_produto = new TSpeedButton(this);
  b_produto->SetName("b_produto");
  b_produto->SetParent(this);
  b_produto->SetBounds(204, 56, 24, 24);
  b_produto->SetGlyph(TStockGlyph::Find);
  b_produto->SetHint("Pesquisa (F3)");
  b_produto->SetShowHint(true);
  DBText1 = new TDBText(this);
  DBText1->SetName("DBText1");
  DBText1->SetParent(this);
  DBText1->SetBounds(236, 60, 310, 16);
  DBText1->SetDataSource(ds);
  DBText1->SetDataField("DESCRICAO");
  Rotulo(this, this, "Quantidade", 12, 92);
  DBEdit2 = Ligado<TDBEdit>(this, "DBEdit2", ds, "QUANTIDADE", 110, 89, 90);
  Rotulo(this, this, "Valor Unitário", 12, 124);
  DBEdit3 = Ligado<TDBEdit>(this, "DBEdit3", ds, "VALOR_UNITARIO", 110, 121, 90);
  DBEdit3->SetReadOnly(true);

  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  DBEdit1->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) b_produto->Click();
  };
  DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
  DBEdit3->OnKeyDown = [this](TObject* s, Word& Key, TShiftState) {
    if (Key == VK_RETURN) B_NovoClick(s);
  };
  b_produto->OnClick = [this](TObject* s) { b_produtoClick(s); };
}

void TF_DistribuicaoZavarudiDetalhe::FormCreate(TObject* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  // What is left is read again inside the save: two clerks cannot give out the same units.
  OnCommit = [this](bool excluindo) {
    if (excluindo || !MainTable) return;
    std::string codigo = CodigoLinha();
    auto resta = DisponivelProduto(*MainTable->Database(), janela_->Pedido(), codigo, kits_);
    if (!resta || resta->Quantidade >= 0) return;
    double linha = MainTable->FieldByName("QUANTIDADE")->AsFloat();
    throw rtl::Exception(kMaiorQueDisponivel + rtl::FloatToStr(linha + resta->Quantidade));
  };
}

std::string TF_DistribuicaoZavarudiDetalhe::CodigoLinha() const {
  return rtl::Trim(janela_->Q_ItemDistribuicao->FieldByName("CODIGO_PRODUTO")->AsString());
}

void TF_DistribuicaoZavarudiDetalhe::FormShow(TObject* Sender) {
  FirstTabField = janela_->quantidade != 0 ? static_cast<TWinControl*>(DBEdit2) : DBEdit1;
  TF_DetailGrid2::FormShow(Sender);
  disponivel_.reset();
  if (janela_->quantidade > 0)
    disponivel_ = DisponivelProduto(Database1(), janela_->Pedido(), CodigoLinha(), kits_);
  codigoAnterior_ = CodigoLinha();
}

void TF_DistribuicaoZavarudiDetalhe::DBEdit1Exit(TObject*) {
  data::TDataSet& linha = *janela_->Q_ItemDistribuicao;
  double digitada =
      linha.FieldByName("QUANTIDADE")->IsNull() ? 0 : linha.FieldByName("QUANTIDADE")->AsFloat();
  std::string codigo = CodigoLinha();
  if (codigo != codigoAnterior_) janela_->quantidade = 0;  // the old line's units stay given
  codigoAnterior_ = codigo;
  if (codigo.empty()) {
    if (linha.State() != data::dsBrowse) linha.Cancel();
    SetModalResult(mrCancel);
    return;
  }
  disponivel_ = DisponivelProduto(Database1(), janela_->Pedido(), codigo, true);
  if (!disponivel_) {
    MessageDlg(kNaoConsta, mtWarning, {mbOK});
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    return;
  }
  if (disponivel_->Quantidade > 0) {
    linha.FieldByName("DESCRICAO")->SetAsString(disponivel_->Descricao);
    linha.FieldByName("SEQUENCIAL_PRODUTO")->SetAsInteger(disponivel_->SequencialProduto);
  }
  if (disponivel_->Quantidade < digitada) VerificaQuantidade();
  if (auto preco = PrecoProdutoPedido(Database1(), janela_->Pedido(), codigo, true, false))
    linha.FieldByName("VALOR_UNITARIO")->SetAsFloat(*preco);
}

void TF_DistribuicaoZavarudiDetalhe::VerificaQuantidade() {
  if (!disponivel_) return;
  data::TField* q = janela_->Q_ItemDistribuicao->FieldByName("QUANTIDADE");
  double permitida = disponivel_->Quantidade + janela_->quantidade;
  if (q->IsNull() || q->AsFloat() <= permitida) return;
  MessageDlg(kMaiorQueDisponivel + rtl::FloatToStr(permitida), mtWarning, {mbOK});
  q->SetAsFloat(permitida);
}

void TF_DistribuicaoZavarudiDetalhe::DBEdit2Exit(TObject*) {
  VerificaQuantidade();
}

void TF_DistribuicaoZavarudiDetalhe::b_produtoClick(TObject*) {
  std::string pedido = std::to_string(janela_->Pedido());
  std::string sql = SqlProdutosADistribuir(false, kits_, false);
  // The search dialog takes a complete statement: the order key is a number of our own.
  std::string::size_type p;
  while ((p = sql.find(":SEQUENCIAL_PEDIDO")) != std::string::npos)
    sql.replace(p, std::string(":SEQUENCIAL_PEDIDO").size(), pedido);
  auto* pesquisa = Create<TF_PesquisaGlobal2>(this);
  rtl::Variant v = pesquisa->Open(
      "SELECT S.CODIGO_PRODUTO \"Código\", S.DESCRICAO \"Descrição\", S.QUANTIDADE \"Quantidade\""
      " FROM (" +
          sql + ") S",
      1, 2, 1, pgWordSearch);
  pesquisa->Free();
  if (v.IsNull()) return;
  janela_->Q_ItemDistribuicao->FieldByName("CODIGO_PRODUTO")->SetAsString(v.AsString());
  DBEdit1Exit(DBEdit1);
}
