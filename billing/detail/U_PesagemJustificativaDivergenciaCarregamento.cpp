#include "billing/detail/U_PesagemJustificativaDivergenciaCarregamento.h"

#include <cmath>

#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/net/Smtp.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

constexpr int kLargura = 640;

// The mail body, evaluated by the database so that its numbers follow the session's decimal
// character; the lines are separated by CHR(13) alone.
constexpr const char* kCorpoEmailPeso[] = {
    "'Em ' || to_char(:data, 'dd/mm/yyyy hh24:mi:ss') || ' o usuário ' || :usuario ||', "
    "liberou para faturamento o romaneio ' || :romaneio || ' que apresenta uma diferença de "
    "pesagem no Balanção de ' || to_char(:diferenca, '999999D999') || ' kg. ' || CHR(13) ||",
    "CHR(13) ||",
    "'Peso Balanção:     ' || to_char(:balancao, '999999') || ' kg '|| CHR(13) ||",
    "'Peso Carregamento: ' || to_char(:carregamento, '999999D999') || ' kg ' || CHR(13) ||",
    "CHR(13) ||",
    "'Justificativa da liberação: ' || :justificativa || CHR(13) ||",
    "CHR(13) ||",
    ("'Para maiores detalhes sobre as diferenças apresentadas, utilizar o  \"Relatório de "
     "Divergências Balanção X Carregamento\"'"),
};

constexpr const char* kCabecalhos[] = {"Pesagem Caminhão", "Peso Carregamento", "Diferença",
                                       "Limite Maior", "Limite Menor"};

std::string Dois(int i) {
  return (i < 10 ? "0" : "") + std::to_string(i);
}

TPanel* Celula(TForm* dono, TPanel* linha, const std::string& nome) {
  auto* p = new TPanel(dono);
  p->SetName(nome);
  p->SetParent(linha);
  p->SetCaption("");
  return p;
}

}  // namespace

void GravaLiberacaoPeso(double idPesagem, const std::string& usuario,
                        const std::string& justificativa) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "UPDATE /*PRG#8978*/ ZELTA_VEN.ROMANEIO SET DATA_LIBERACAO_PESO = SYSDATE,"
      " USUARIO_LIBERACAO_PESO = :USUARIO, JUSTIFICATIVA_LIBERACAO_PESO = :JUSTIFICATIVA"
      " WHERE ID_PESAGEM = :ID_PESAGEM");
  q.ParamByName("USUARIO")->SetValue(rtl::Variant(usuario));
  q.ParamByName("JUSTIFICATIVA")->SetValue(rtl::Variant(justificativa));
  q.ParamByName("ID_PESAGEM")->SetValue(rtl::Variant(idPesagem));
  q.ExecSQL();
}

TF_PesagemJustificativaDivergenciaCarregamento::TF_PesagemJustificativaDivergenciaCarregamento(
    TComponent* AOwner)
    : TF_Single_Form5(AOwner) {
  SetName("F_PesagemJustificativaDivergenciaCarregamento");
  SetCaption("Justificativa Diferença de Peso");
  SetBorderStyle(bsDialog);
  SetClientWidth(kLargura);

  btnGravar = NovoBotaoFerramenta(this, ToolBar1, "btnGravar", "&Gravar", "Gravar Justificativa");
  btnGravar->SetLeft(B_Sair->Left());
  B_Sair->SetLeft(btnGravar->Left() + btnGravar->Width());
  btnGravar->OnClick = [this](TObject* s) { btnGravarClick(s); };

  int topo = Panel_ToolBar->Height() + 8;
  pnlMensagemSuperior = new TPanel(this);
  pnlMensagemSuperior->SetName("pnlMensagemSuperior");
  pnlMensagemSuperior->SetParent(this);
  pnlMensagemSuperior->SetCaption("");
  TFont destaque = pnlMensagemSuperior->Font();
  destaque.Style = fsBold;
  destaque.Size = 10;
  destaque.Color = clRed;
  pnlMensagemSuperior->SetFont(destaque);
  pnlMensagemSuperior->SetBounds(8, topo, kLargura - 16, 32);
  topo += 40;

  pnlCabecalho = new TPanel(this);
  pnlCabecalho->SetName("pnlCabecalho");
  pnlCabecalho->SetParent(this);
  pnlCabecalho->SetCaption("");
  pnlCabecalho->SetBevelOuter(bvNone);
  pnlCabecalho->SetBounds(8, topo, kLargura - 16, 24);
  pnlValores = new TPanel(this);
  pnlValores->SetName("pnlValores");
  pnlValores->SetParent(this);
  pnlValores->SetCaption("");
  pnlValores->SetBevelOuter(bvNone);
  pnlValores->SetBounds(8, topo + 24, kLargura - 16, 26);
  for (int i = 0; i < 5; ++i) {
    pnlCol[i] = Celula(this, pnlCabecalho, "pnlCol" + Dois(i + 1));
    pnlLin[i] = Celula(this, pnlValores, "pnlLin" + Dois(i + 1));
    TFont negrito = pnlCol[i]->Font();
    negrito.Style = fsBold;
    pnlCol[i]->SetFont(negrito);
  }
  topo += 24 + 26 + 12;

  lblJustifique = new TLabel(this);
  lblJustifique->SetParent(this);
  lblJustifique->SetCaption("Justifique a diferença para continuar!");
  TFont aviso = lblJustifique->Font();
  aviso.Style = fsBold;
  lblJustifique->SetFont(aviso);
  lblJustifique->SetBounds(8, topo, kLargura - 16, 18);
  topo += 22;
  lblJustificativa = new TLabel(this);
  lblJustificativa->SetParent(this);
  lblJustificativa->SetCaption("Justificativa");
  lblJustificativa->SetBounds(8, topo, 200, 18);
  topo += 20;
  memoJustificativa = new TMemo(this);
  memoJustificativa->SetName("memoJustificativa");
  memoJustificativa->SetParent(this);
  memoJustificativa->SetMaxLength(1020);
  memoJustificativa->SetBounds(8, topo, kLargura - 16, 120);
  topo += 128;
  SetClientHeight(topo);

  pnlCorpoEmailPeso = new TPanel(this);
  pnlCorpoEmailPeso->SetName("pnlCorpoEmailPeso");
  pnlCorpoEmailPeso->SetParent(this);
  pnlCorpoEmailPeso->SetVisible(false);
  mmNotificacaoPeso = new TMemo(this);
  mmNotificacaoPeso->SetName("mmNotificacaoPeso");
  mmNotificacaoPeso->SetParent(pnlCorpoEmailPeso);
  for (const char* linha : kCorpoEmailPeso) mmNotificacaoPeso->Lines()->Add(linha);

  OnResize = [this](TObject* s) { FormResize(s); };
  OnClose = [this](TObject* s, TCloseAction&) { FormClose(s); };
  FormResize(this);
}

void TF_PesagemJustificativaDivergenciaCarregamento::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  const TDadosJustificativa& d = dadosJustificativa;
  pnlMensagemSuperior->SetCaption(d.strMensagem);
  for (int i = 0; i < 5; ++i) pnlCol[i]->SetCaption(kCabecalhos[i]);
  pnlLin[0]->SetCaption(rtl::FormatFloat("###,###,##0", d.pesagem1) + " Kg");
  pnlLin[1]->SetCaption(rtl::FormatFloat("###,###,##0.000", d.pesagem2) + " Kg");
  pnlLin[2]->SetCaption(rtl::FormatFloat("###,###,##0.000", d.diferenca) + " Kg");
  pnlLin[3]->SetCaption(rtl::FormatFloat("###,###,##0", d.limiteMaior) + " Kg");
  pnlLin[4]->SetCaption(rtl::FormatFloat("###,###,##0", d.limiteMenor) + " Kg");
  FormResize(Sender);
  memoJustificativa->SetFocus();
}

void TF_PesagemJustificativaDivergenciaCarregamento::FormResize(TObject*) {
  for (TPanel* linha : {pnlCabecalho, pnlValores}) {
    TPanel** celulas = linha == pnlCabecalho ? pnlCol : pnlLin;
    int total = linha->Width();
    int largura = static_cast<int>(rtl::RoundDecimal(total / 5.0, 0, rtl::TieBreak::HalfEven));
    for (int i = 0; i < 5; ++i)
      celulas[i]->SetBounds(i * largura, 0, i < 4 ? largura : total - 4 * largura, linha->Height());
  }
}

void TF_PesagemJustificativaDivergenciaCarregamento::FormClose(TObject*) {
  pnlMensagemSuperior->SetCaption("");
  for (int i = 0; i < 5; ++i) {
    pnlCol[i]->SetCaption("");
    pnlLin[i]->SetCaption("");
  }
  memoJustificativa->Clear();
}

void TF_PesagemJustificativaDivergenciaCarregamento::btnGravarClick(TObject*) {
  std::string digitado = memoJustificativa->Text();
  if (rtl::Utf16Length(rtl::Trim(digitado)) < 10) {
    MessageDlg("A justificativa deverá conter pelo menos 10 (Dez) caracteres!", mtWarning, {mbOK});
    memoJustificativa->SetFocus();
    rtl::Abort();
  }
  try {
    GravaLiberacaoPeso(dadosJustificativa.idPesagem, dadosJustificativa.usuario, digitado);
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    MessageDlg(std::string("Operação Cancelada! Erro ao gravar justificativa. \r") + e.what(),
               mtError, {mbOK});
    return;
  }
  SetModalResult(mrOk);
  NotificaSuperiores();
}

void TF_PesagemJustificativaDivergenciaCarregamento::NotificaSuperiores() {
  TDadosJustificativa& d = dadosJustificativa;
  data::TQuery empresa(&Database1());
  empresa.SetSQLText(
      "select e.codigo_empresa, e.smtp host_pop, e.pop3 porta_pop, e.mail_faturamento_saida "
      "email, e.senha_faturamento senha, e.smtp host_smtp, e.porta porta_smtp, "
      "e.possui_conexao_segura_ssl, e.utiliza_autenticacao_servidor, "
      "e.gravar_senha_autenticacao from zelta_fis.empresa e where e.codigo_empresa = "
      ":codigo_empresa");
  empresa.ParamByName("codigo_empresa")->SetValue(rtl::Variant(d.codigoEmpresa));
  empresa.Open();
  if (empresa.IsEmpty()) return;

  data::TQuery destinos(&Database1());
  destinos.SetSQLText(
      "select e.email from zelta_ven.entidade_email e where e.tipo_mail = 'PE' and "
      "e.id_entidade in (select s.id_entidade from zelta_rh.funcionario_subordinado fs, "
      "zelta_rh.funcionario f, zelta_rh.funcionario s where fs.codigo_subordinado = "
      "f.codigo_funcionario and fs.codigo_funcionario = s.codigo_funcionario and f.username = "
      "trim(:usuario))");
  destinos.ParamByName("usuario")->SetValue(rtl::Variant(d.usuario));
  destinos.Open();
  if (destinos.IsEmpty()) return;
  // The whole list: a cut one would drop superiors and leave a broken address.
  std::string destino;
  for (; !destinos.Eof(); destinos.Next())
    destino += destinos.FieldByName("email")->AsString() + ";";

  d.strJustificativa = rtl::Trim(memoJustificativa->Text());
  data::TQuery corpo(&Database1());
  corpo.SetSQLText("select " + mmNotificacaoPeso->Text() + " corpo from dual");
  corpo.ParamByName("DATA")->SetValue(rtl::Variant(DataServidor()));
  corpo.ParamByName("USUARIO")->SetValue(rtl::Variant(d.usuario));
  corpo.ParamByName("ROMANEIO")->SetValue(rtl::Variant(d.romaneio));
  corpo.ParamByName("DIFERENCA")->SetValue(rtl::Variant(d.diferenca));
  corpo.ParamByName("BALANCAO")->SetValue(rtl::Variant(d.pesagem1));
  corpo.ParamByName("CARREGAMENTO")->SetValue(rtl::Variant(d.pesagem2));
  corpo.ParamByName("JUSTIFICATIVA")->SetValue(rtl::Variant(d.strJustificativa));
  corpo.Open();

  auto texto = [&empresa](const char* c) { return empresa.FieldByName(c)->AsString(); };
  auto inteiro = [&empresa](const char* c) {
    return static_cast<int>(empresa.FieldByName(c)->AsInteger());
  };
  net::Enviar(texto("host_pop"), inteiro("porta_pop"), texto("email"), texto("senha"),
              texto("host_smtp"), inteiro("porta_smtp"), texto("email"), texto("senha"),
              texto("email"), "", destino,
              "Liberação Romaneio " + d.romaneio + " com divergência de peso", "",
              corpo.FieldByName("corpo")->AsString(), inteiro("utiliza_autenticacao_servidor"),
              inteiro("possui_conexao_segura_ssl"), "text/plain", 0, 1);
}
