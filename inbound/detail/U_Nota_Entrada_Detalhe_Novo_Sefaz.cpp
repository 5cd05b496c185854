// The check of a typed access key against the documents the tax authority lists as addressed
// to the company: the stored-XML service is asked first; a key it does not list makes the
// document-manager server synchronise once, and the service is asked again. The result stays
// in ErroChaveAcessoSefaz, which the save reads.
#include <chrono>
#include <string>
#include <thread>

#include "edoc/manager/ManagerEdoc.h"
#include "edoc/manager/RespostasManager.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/intake/U_Nota_Entrada_Novo.h"
#include "inbound/intake/WS_MDE.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Scrambler.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

std::string Txt(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}

std::string Digitos(const std::string& s) {
  std::string r;
  for (char c : s)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

constexpr const char* kNaoLocalizada = "NÃO LOCALIZADA";

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::ConfiguraServidorEdoc() {
  Q_ParametrosEDoc->Close();
  Q_ParametrosEDoc->Open();
  data::TQuery& q = *Q_ParametrosEDoc;
  auto valor = [&q](const char* c) {
    return q.IsEmpty() ? rtl::Variant() : q.FieldByName(c)->Value();
  };
  auto vazio = [](const rtl::Variant& v) { return v.IsNull() || rtl::Trim(v.AsString()).empty(); };
  TParametrosManager p;
  p.Host = valor("XML_HOST");
  p.Porta = valor("XML_PORTA");
  p.Grupo = valor("XML_GRUPO");
  p.Usuario = valor("XML_USUARIO");
  p.Senha = vazio(valor("XML_SENHA"))
                ? rtl::Variant()
                : rtl::Variant(rtl::SecretFromStore(valor("XML_SENHA").AsString()));
  p.Delimitador = valor("EDOC_DELIMITADOR");
  p.Https = !q.IsEmpty() && q.FieldByName("XML_HTTPS")->AsInteger() == 1;
  const std::string cnpj = Digitos(Txt(valor("CNPJ")));
  // Every missing value is named in turn; the last one named stays on the label.
  const std::pair<const rtl::Variant*, const char*> exigidos[] = {
      {&p.Host, "Atenção! Host não configurado!"},
      {&p.Porta, "Atenção! Porta não configurada!"},
      {&p.Grupo, "Atenção! Grupo não configurado!"},
      {&p.Usuario, "Atenção! Usuario não configurado!"},
      {&p.Senha, "Atenção! Senha não configurada!"},
      {&p.Delimitador, "Atenção! Delimitador não configurado!"}};
  bool completo = true;
  for (const auto& [v, mensagem] : exigidos)
    if (vazio(*v)) {
      completo = false;
      LblResultadoSefaz->SetColor(clRed);
      LblResultadoSefaz->SetCaption(mensagem);
    }
  if (!vazio(p.Delimitador) && completo) {
    LblResultadoSefaz->SetCaption("");
    LblResultadoSefaz->SetColor(clBtnFace);
  }
  if (!completo) throw rtl::Exception("Atenção! Host não configurado para CNPJ " + cnpj);
  // The credentials go in the connection's cookie only: never logged nor shown.
  Manager.Configura(p, cnpj);
  ServerURL = Manager.ServerURL();
}

void TF_Nota_Entrada_Detalhe_Novo::SincronizaSefaz() {
  SBResultadoSefazOk->SetVisible(false);
  SBResultadoSefazErro->SetVisible(false);
  TimerSefaz->SetEnabled(false);
  LblResultadoSefaz->SetVisible(true);
  ConfiguraServidorEdoc();
  ErroChaveAcessoSefaz = kNaoLocalizada;
  TFont f = LblResultadoSefaz->Font();
  f.Color = clBlack;
  LblResultadoSefaz->SetFont(f);
  LblResultadoSefaz->SetCaption("Enviando solicitação a Sefaz...(esse processo demora um pouco)");
  struct TReinicia {
    TTimer* t;
    ~TReinicia() { t->SetEnabled(true); }
  } reinicia{TimerSefaz};
  const std::string resposta =
      Manager.Post(ServerURL + "/ManagerAPIWeb/nfe/envia",
                   {{"arquivo", CodificaBase64("Documento=dfe")}}, TCodificacaoCorpo::V);
  SincronizaTecnoSpeed = 1;
  const std::string d = Manager.Delimitador();
  auto mostra = [&](TColor cor, const std::string& texto) {
    LblResultadoSefaz->SetCaption("");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    TFont fonte = LblResultadoSefaz->Font();
    fonte.Color = cor;
    LblResultadoSefaz->SetFont(fonte);
    LblResultadoSefaz->SetCaption(texto);
  };
  switch (LerRespostaSincronismo(resposta, d)) {
    case TSincronismoDFe::MaisDocumentos:
      mostra(clRed, "Existem mais documentos, por favor repita a operação.");
      ConsultaSituacaoSefaz();
      break;
    case TSincronismoDFe::Concluido:
      mostra(clBlue, "Sincronismo OK. Não existem mais documentos para sincronizar.");
      ConsultaSituacaoSefaz();
      break;
    case TSincronismoDFe::ConsumoIndevido:
      mostra(clRed, "Consumo indevido, tente mais tarde.");
      break;
    case TSincronismoDFe::Outro:
      mostra(clRed, TextoRespostaSincronismo(resposta, d));
      SBResultadoSefazErro->SetVisible(true);
      SBResultadoSefazOk->SetVisible(false);
      break;
  }
}

void TF_Nota_Entrada_Detalhe_Novo::ConsultaSituacaoSefaz() {
  TimerSefaz->SetEnabled(false);
  const TCursor antes = Screen->Cursor();
  Screen->SetCursor(crHourGlass);
  struct TRestaura {
    TF_Nota_Entrada_Detalhe_Novo& j;
    TCursor c;
    ~TRestaura() {
      Screen->SetCursor(c);
      j.TimerSefaz->SetEnabled(true);
    }
  } restaura{*this, antes};
  data::TDataSet& n = *MainTable;
  const std::string chave = rtl::Trim(Txt(n.FieldByName("CHAVE_ACESSO_NFE")->Value()));
  if (chave.empty()) return;
  // Only a whole key of digits goes into the service's condition.
  if (chave.size() != 44 || Digitos(chave) != chave) {
    LblResultadoSefaz->SetVisible(true);
    LblResultadoSefaz->SetCaption("Informe os 44 dígitos da chave de acesso.");
    return;
  }
  ConfiguraServidorEdoc();
  std::unique_ptr<IZLT> servico = NewZLTServiceProxy();
  const rtl::Variant emissao = n.FieldByName("DATA_EMISSAO")->Value();
  const rtl::Variant entrada = n.FieldByName("DATA_ENTRADA")->Value();
  const rtl::TDateTime fim = entrada.IsNull() ? rtl::DateOf(DataServidor()) : entrada.AsDateTime();
  const rtl::TDateTime inicio =
      !emissao.IsNull() && !entrada.IsNull() ? emissao.AsDateTime() : fim - 15;
  const NFeStructArray documentos = servico->ConsultaNotasDestinadas(
      Txt(Q_ParametrosEDoc->FieldByName("XML_GRUPO")->Value()),
      Digitos(Txt(Q_ParametrosEDoc->FieldByName("CNPJ")->Value())),
      rtl::FormatDateTime("dd/mm/yyyy", inicio), rtl::FormatDateTime("dd/mm/yyyy", fim), 50,
      " chave like '" + chave + "'");
  auto erro = [this](const std::string& texto) {
    LblResultadoSefaz->SetVisible(true);
    TFont f = LblResultadoSefaz->Font();
    f.Color = clRed;
    LblResultadoSefaz->SetFont(f);
    LblResultadoSefaz->SetCaption(texto);
    SBResultadoSefazErro->SetVisible(true);
    SBResultadoSefazOk->SetVisible(false);
  };
  for (const NFeStruct& d : documentos) {
    if (rtl::Trim(d.chave) != chave) continue;
    if (d.situacao != "AUTORIZADA") {
      erro("Nota Cancelada na SEFAZ!");
      ErroChaveAcessoSefaz = d.situacao;
      MessageDlg("Não é permitido gravar essa Nota pois ela se encontra " + d.situacao +
                     " na SEFAZ! Por favor, verifique!",
                 mtError, {mbOK});
    } else {
      LblResultadoSefaz->SetVisible(false);
      SBResultadoSefazErro->SetVisible(false);
      SBResultadoSefazOk->SetVisible(true);
      ErroChaveAcessoSefaz = "N";
    }
  }
  if (!documentos.empty()) return;
  if (SincronizaTecnoSpeed != 0) {
    erro("Nota não localizada na SEFAZ! Tente a opção Sincronizar!");
    MessageDlg(
        "Nota não localizada na SEFAZ! Pode ser que existam Documentos que não foram "
        "sincronizados!\rPor favor, informe a Data de Entrada e Emissão da nota, verifique "
        "clicando no botão\r\"Sincronizar com SEFAZ\" e repita a operação! ",
        mtError, {mbOK});
    ErroChaveAcessoSefaz = kNaoLocalizada;
    SincronizaTecnoSpeed = 0;
  } else {
    SincronizaSefaz();
  }
}

// Each button does what its hint says: the look-up, or the synchronisation (which looks again).
void TF_Nota_Entrada_Detalhe_Novo::SBConsultaSEFAZClick(TObject*) {
  SBResultadoSefazOk->SetVisible(false);
  SBResultadoSefazErro->SetVisible(false);
  LblResultadoSefaz->SetCaption("");
  LblResultadoSefaz->SetVisible(false);
  ConsultaSituacaoSefaz();
}

void TF_Nota_Entrada_Detalhe_Novo::SBSinconizaSEFAZClick(TObject*) {
  SBResultadoSefazOk->SetVisible(false);
  SBResultadoSefazErro->SetVisible(false);
  LblResultadoSefaz->SetCaption("");
  LblResultadoSefaz->SetVisible(false);
  SincronizaSefaz();
}

void TF_Nota_Entrada_Detalhe_Novo::TimerSefazTimer(TObject*) {
  if (!LblResultadoSefaz->Visible()) return;
  LblResultadoSefaz->SetCaption("");
  LblResultadoSefaz->SetVisible(false);
  TFont f = LblResultadoSefaz->Font();
  f.Color = clWindowText;
  LblResultadoSefaz->SetFont(f);
}
