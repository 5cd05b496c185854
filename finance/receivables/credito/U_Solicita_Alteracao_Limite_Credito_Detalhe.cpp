#include "finance/receivables/credito/U_Solicita_Alteracao_Limite_Credito_Detalhe.h"

#include "finance/receivables/credito/U_Solicita_Alteracao_Limite_Credito.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

TF_Solicita_Alteracao_Limite_Credito_Detalhe* F_Solicita_Alteracao_Limite_Credito_Detalhe = nullptr;

namespace {
constexpr const char* kFormatoValor = "#,###,###,##0.00";
}

TF_Solicita_Alteracao_Limite_Credito_Detalhe::TF_Solicita_Alteracao_Limite_Credito_Detalhe(
    TComponent* AOwner, data::TDataSource* DS_Solicitacao)
    : TF_DetailGrid5(AOwner), ds_(DS_Solicitacao) {
  F_Solicita_Alteracao_Limite_Credito_Detalhe = this;
  SetName("F_Solicita_Alteracao_Limite_Credito_Detalhe");
  SetCaption("Detalhes Solicitação de Limite de Crédito");
  SetClientWidth(760);
  SetClientHeight(400);
  SetPosition(poScreenCenter);
  using controles::Ligado;
  using controles::Rotulo;
  Rotulo(this, this, "Cliente", 12, 60);
  edCodigoCliente =
      Ligado<TDBEdit>(this, this, "edCodigoCliente", ds_, "CODIGO_CLIENTE", 120, 57, 80);
  b_cliente = controles::Pesquisa(this, this, "b_cliente", 204, 57);
  lbCGC = Rotulo(this, this, "lbCGC", "CNPJ ", 12, 92, 100);
  edCGC = Ligado<TDBEdit>(this, this, "edCGC", ds_, "CGC", 120, 89, 160);
  lbRazaoSocial = Rotulo(this, this, "lbRazaoSocial", "Razão Social ", 12, 124, 100);
  edRazaoSocial = Ligado<TDBEdit>(this, this, "edRazaoSocial", ds_, "RAZAO_SOCIAL", 120, 121, 330);
  Rotulo(this, this, "Nome Fantasia", 12, 156);
  edNomeFantasia =
      Ligado<TDBEdit>(this, this, "edNomeFantasia", ds_, "NOME_FANTAZIA", 120, 153, 330);
  for (TDBEdit* e : {edCGC, edRazaoSocial, edNomeFantasia}) {
    e->SetReadOnly(true);
    e->SetColor(clBtnFace);
  }
  Rotulo(this, this, "Valor Solicitado", 12, 188);
  edValorSolicitado =
      Ligado<TDBEdit>(this, this, "edValorSolicitado", ds_, "VALOR_SOLICITADO", 120, 185, 130);
  Rotulo(this, this, "Motivo", 12, 220);
  edMotivo = Ligado<TDBEdit>(this, this, "edMotivo", ds_, "MOTIVO", 120, 217, 330);
  edMotivo->SetMaxLength(128);
  Rotulo(this, this, "Situação", 12, 252);
  lbSituacao = Ligado<TDBText>(this, this, "lbSituacao", ds_, "INFO_SITUACAO", 120, 252, 200, 16);
  Rotulo(this, this, "Origem", 12, 280);
  lbOrigem = Ligado<TDBText>(this, this, "lbOrigem", ds_, "ORIGEM_SOLICITACAO", 120, 280, 200, 16);

  gbSituacaoCliente = new TGroupBox(this);
  gbSituacaoCliente->SetName("gbSituacaoCliente");
  gbSituacaoCliente->SetParent(this);
  gbSituacaoCliente->SetCaption("Situação do Cliente");
  gbSituacaoCliente->SetBounds(466, 52, 284, 250);
  Rotulo(this, gbSituacaoCliente, "Cliente", 150, 20, 60);
  lbTituloRede = Rotulo(this, gbSituacaoCliente, "lbTituloRede", "Rede", 222, 20, 56);
  const char* titulos[] = {"Limite Crédito", "Tolerância Categ.", "Débito", "Pedidos Pendentes",
                           "Saldo",          "Limite p/ Pedido"};
  for (int i = 0; i < 6; ++i) {
    const int y = 42 + i * 26;
    Rotulo(this, gbSituacaoCliente, titulos[i], 8, y, 130);
    for (int c = 0; c < 2; ++c) {
      lbValor[c][i] = Rotulo(this, gbSituacaoCliente,
                             std::string(c ? "lbRede" : "lbCliente") + std::to_string(i), "",
                             c ? 208 : 130, y, 70);
      lbValor[c][i]->SetAlignment(taRightJustify);
      if (i == 2 || i == 3) {
        TFont f = lbValor[c][i]->Font();
        f.Color = clRed;
        lbValor[c][i]->SetFont(f);
      }
    }
  }
  lbSituacaoCliente = Rotulo(this, gbSituacaoCliente, "lbSituacaoCliente", "", 8, 42 + 6 * 26, 268);
  FirstTabField = edCodigoCliente;

  edCodigoCliente->OnExit = [this](TObject* s) { edCodigoClienteExit(s); };
  edCodigoCliente->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && b_cliente->Enabled()) b_cliente->Click();
  };
  b_cliente->OnClick = [this](TObject* s) { b_clienteClick(s); };
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::AjustaPessoa(const std::string& tipoPessoa) {
  data::TField* cgc = ds_->DataSet()->FieldByName("CGC");
  if (tipoPessoa == "F") {
    lbCGC->SetCaption("CPF ");
    lbRazaoSocial->SetCaption("Nome ");
    cgc->SetEditMask("999.999.999-99;0;_");
    edCGC->SetEditMask("999.999.999-99;0;_");
  } else if (tipoPessoa == "J") {
    lbCGC->SetCaption("CNPJ ");
    lbRazaoSocial->SetCaption("Razão Social ");
    cgc->SetEditMask("99.999.999/9999-99;0;_");
    edCGC->SetEditMask("99.999.999/9999-99;0;_");
  }
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  data::TDataSet& d = *ds_->DataSet();
  AjustaPessoa(d.FieldByName("TIPO_PESSOA")->AsString());
  d.FieldByName("VALOR_SOLICITADO")->SetDisplayFormat("###,###,##0.00");
  if (d.State() == data::dsEdit) {
    edCodigoCliente->SetEnabled(false);
    b_cliente->SetEnabled(false);
    B_Novo->SetEnabled(false);
    Novo1->SetEnabled(false);
    // An approved request is only looked at.
    if (d.FieldByName("SITUACAO")->AsString() == "A") {
      edValorSolicitado->SetEnabled(false);
      edMotivo->SetEnabled(false);
      B_Grava->SetEnabled(false);
      Grava1->SetEnabled(false);
    }
  }
  TFont f = lbSituacao->Font();
  f.Color = d.FieldByName("INFO_SITUACAO")->AsString() == "Pendente" ? clRed : clNavy;
  lbSituacao->SetFont(f);
  MostraSituacaoCliente();
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::MostraSituacaoCliente() {
  situacao_ = LeSituacaoCliente(ds_->DataSet()->FieldByName("CODIGO_CLIENTE")->Value());
  const TSituacaoCliente& s = situacao_;
  const double valores[] = {s.LimiteCredito,    s.Tolerancia, s.Debito,
                            s.PedidosPendentes, s.Saldo,      s.LimitePedido};
  for (int i = 0; i < 6; ++i) {
    lbValor[0][i]->SetCaption(s.Encontrado ? rtl::FormatFloat(kFormatoValor, valores[i]) : "");
    const double rede = i == 5 ? s.LimitePedidoRede : valores[i];
    lbValor[1][i]->SetCaption(rtl::FormatFloat(kFormatoValor, rede));
    lbValor[1][i]->SetVisible(s.TemMatriz);
  }
  lbTituloRede->SetVisible(s.TemMatriz);
  lbSituacaoCliente->SetCaption(s.Situacao);
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::edCodigoClienteExit(TObject*) {
  data::TDataSet& d = *ds_->DataSet();
  const rtl::Variant codigo = d.FieldByName("CODIGO_CLIENTE")->Value();
  if (codigo.IsNull()) return;
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT CODIGO_CLIENTE, CGC, RAZAO_SOCIAL, NOME_FANTAZIA, TIPO_PESSOA"
      " FROM ZELTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CLIENTE");
  q.ParamByName("CLIENTE")->SetValue(codigo);
  q.Open();
  if (d.State() == data::dsBrowse) d.Edit();
  for (const char* campo : {"CGC", "RAZAO_SOCIAL", "NOME_FANTAZIA", "TIPO_PESSOA"})
    d.FieldByName(campo)->SetValue(q.IsEmpty() ? rtl::Variant() : q.FieldByName(campo)->Value());
  AjustaPessoa(d.FieldByName("TIPO_PESSOA")->AsString());
  MostraSituacaoCliente();
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::b_clienteClick(TObject*) {
  const rtl::Variant v = PesquisaClienteLimite(this);
  if (v.IsNull()) return;
  data::TDataSet& d = *ds_->DataSet();
  if (d.State() == data::dsBrowse) d.Edit();
  d.FieldByName("CODIGO_CLIENTE")->SetValue(v);
  edCodigoClienteExit(edCodigoCliente);
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::Grava() {
  TF_DetailGrid5::Grava();
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::FormClose(TObject* Sender,
                                                             TCloseAction& Action) {
  TF_DetailGrid5::FormClose(Sender, Action);
  if (Action == caNone) return;
  for (TControl* c : std::initializer_list<TControl*>{edCodigoCliente, b_cliente, B_Novo,
                                                      edValorSolicitado, edMotivo, B_Grava})
    c->SetEnabled(true);
  Novo1->SetEnabled(true);
  Grava1->SetEnabled(true);
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::DadosCliente(const std::string& AOrigem,
                                                                double ACodigoCliente) {
  // Whoever opens the request, the user must be allowed to ask for credit.
  const TPermissaoCredito permissao = PermissaoSolicitarCredito();
  if (permissao != TPermissaoCredito::Permitido) {
    MessageDlg(MensagemPermissaoCredito(permissao), mtError, {mbOK});
    return;
  }
  auto* lista = dynamic_cast<TF_Solicita_Alteracao_Limite_Credito*>(Owner());
  lista->AbreSolicitacoes();
  origemPedida_ = AOrigem;
  clientePedido_ = ACodigoCliente;
  try {
    NovoRegistro(*lista->MainTable);
  } catch (...) {
    origemPedida_.clear();
    throw;
  }
  origemPedida_.clear();
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::Novo() {
  TF_DetailGrid5::Novo();
  if (origemPedida_.empty()) return;
  data::TDataSet& q = *MainTable;
  q.FieldByName("CODIGO_CLIENTE")->SetAsFloat(clientePedido_);
  q.FieldByName("ORIGEM")->SetAsString(origemPedida_);
  q.FieldByName("ORIGEM_SOLICITACAO")->SetAsString(DescricaoOrigemSolicitacao(origemPedida_));
  edCodigoClienteExit(edCodigoCliente);
  B_Novo->SetEnabled(false);
  Novo1->SetEnabled(false);
  edCodigoCliente->SetEnabled(false);
  b_cliente->SetEnabled(false);
}
