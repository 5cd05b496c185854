#include "edoc/manager/ConsultaClienteSefaz.h"

#include <memory>

#include "edoc/manager/U_ExpedicaoNovoConsultaClienteSefaz.h"
#include "edoc/manager/U_FaturamentoConsultaClienteSefaz.h"
#include "edoc/manager/U_MotivoSintegra.h"
#include "frame/services/ConsultaSefazRomaneio.h"

#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/forms/U_ExpedicaoLogin.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

const TColor kVerde = RGB(0, 128, 0);
const TColor kVermelho = RGB(255, 0, 0);

constexpr const char* kHistoricoAutomatico = "Consulta Automática Sefaz";
constexpr const char* kHistoricoSemConexao =
    "Não foi possível efetuar a consulta na Sefaz no momento da Expedição por problemas com "
    "conexão na Internet.";

std::string Campo(data::TQuery& q, const char* nome) {
  const rtl::Variant v = q.FieldByName(nome)->Value();
  return v.IsNull() ? std::string() : v.AsString();
}

std::string Numero8(double v) {
  return PreencheEsquerda(rtl::FormatFloat("0", v), 8);
}

// The trade name as a column of exactly 22 characters.
std::string Nome22(const std::string& nome) {
  std::u16string t = rtl::Utf8ToUtf16(nome);
  t.resize(22, u' ');
  return rtl::Utf16ToUtf8(t);
}

}  // namespace

TF_ConsultaClienteSefaz::TF_ConsultaClienteSefaz(TComponent* AOwner,
                                                 TVarianteConsultaSefaz variante)
    : TF_Single_Form5(AOwner), variante_(variante) {
  SetCaption("Consulta Cliente Sefaz");
  SetBorderStyle(bsDialog);
  SetClientWidth(620);
  SetClientHeight(420);
  lblConsultandoRomaneio = controles::Rotulo(this, this, "lblConsultandoRomaneio",
                                             "Consultando Romaneio...", 12, 48, 596);
  TFont negrito = lblConsultandoRomaneio->Font();
  negrito.Style = fsBold;
  negrito.Color = clNavy;
  lblConsultandoRomaneio->SetFont(negrito);
  barraProgressoConsulta = new TProgressBar(this);
  barraProgressoConsulta->SetName("barraProgressoConsulta");
  barraProgressoConsulta->SetParent(this);
  barraProgressoConsulta->SetBounds(12, 68, 596, 18);
  redtResultado = new TRichEdit(this);
  redtResultado->SetName("redtResultado");
  redtResultado->SetParent(this);
  redtResultado->SetBounds(12, 94, 596, 314);
  redtResultado->SetReadOnly(true);
  redtResultado->SetScrollBars(ssVertical);
  TFont fixa = redtResultado->Font();
  fixa.Name = "Lucida Console";
  fixa.Size = 8;
  redtResultado->SetFont(fixa);
  OnActivate = [this](TObject* s) { FormActivate(s); };
  F_SEFAZ = new TF_SEFAZ(nullptr);
}

TF_ConsultaClienteSefaz::~TF_ConsultaClienteSefaz() {
  if (F_SEFAZ) F_SEFAZ->Free();
}

void TF_ConsultaClienteSefaz::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  limparResultado();
}

void TF_ConsultaClienteSefaz::FormActivate(TObject*) { executaConsultaSefaz(); }

void TF_ConsultaClienteSefaz::executaConsultaSefaz() { consultarClientesRomaneio(romaneioConsulta); }

void TF_ConsultaClienteSefaz::gerenciaConsultaClienteSefaz(double romaneio) {
  romaneioConsulta = romaneio;
  if (romaneioExigeConsulta(romaneio)) {
    ShowModal();
    return;
  }
  bloqueado = false;
  qtdeNaoConsultado = 0;
}

bool TF_ConsultaClienteSefaz::romaneioExigeConsulta(double romaneio) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT NVL(SUM(NVL(CP.CONSULTA_SIT_CLIENTE_SEFAZ, 1)), 0) EXIGE\n"
      "  FROM ZELTA_VEN.PEDIDO P, ZELTA_VEN.CATEGORIA_PEDIDO CP\n"
      " WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
      "   AND P.SEQUENCIAL_ROMANEIO = :ROMANEIO");
  q.ParamByName("ROMANEIO")->SetAsFloat(romaneio);
  q.Open();
  return q.Fields()[0]->AsFloat() > 0;
}

std::string TF_ConsultaClienteSefaz::SqlConsulta() const {
  const bool expedicao = variante_ == TVarianteConsultaSefaz::Expedicao;
  // The load itself and, for billing, the loads grouped under it.
  const std::string romaneios =
      expedicao ? "   AND P.SEQUENCIAL_ROMANEIO = :ROMANEIO\n"
                  "   AND ((R.LOCAL_EXPEDICAO = 'M' AND P.LOCAL_EXPEDICAO = 'L')\n"
                  "        OR R.LOCAL_EXPEDICAO <> 'M')\n"
                : "   AND (R.SEQUENCIAL_ROMANEIO_MESTRE = :ROMANEIO\n"
                  "        OR (R.SEQUENCIAL_ROMANEIO_MESTRE IS NULL\n"
                  "            AND R.SEQUENCIAL_ROMANEIO = :ROMANEIO))\n";
  auto metade = [&](int tipo, const std::string& cliente, const std::string& condicao) {
    return "SELECT P.SEQUENCIAL_PEDIDO, " + std::to_string(tipo) +
           " TIPO_CONSULTA, P.CODIGO_EMPRESA,\n"
           "       C.CODIGO_CLIENTE, C.CGC, C.UF, C.TIPO_PESSOA, C.NOME_FANTAZIA NOME_FANTASIA,\n"
           "       COUNT(*) OVER () TOTAL\n"
           "  FROM ZELTA_VEN.PEDIDO P, ZELTA_VEN.CATEGORIA_PEDIDO CP, ZELTA_VEN.ROMANEIO R,\n"
           "       ZELTA_FIN.CLIENTE C\n"
           " WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
           "   AND R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n"
           "   AND C.CODIGO_CLIENTE = " +
           cliente + "\n" + condicao + romaneios;
  };
  return metade(1, "P.CODIGO_CLIENTE", "   AND NVL(CP.CONSULTA_SIT_CLIENTE_SEFAZ, 1) = 1\n") +
         "UNION ALL\n" +
         metade(2, "P.CODIGO_CLIENTE_REMESSA",
                std::string("   AND NVL(CP.GERAR_NOTA_REMESSA, ") + (expedicao ? "0" : "1") +
                    ") = 1\n   AND P.CODIGO_CLIENTE_REMESSA IS NOT NULL\n") +
         // The table reads order by order, clients before remittance clients.
         "ORDER BY 1, 2";
}

void TF_ConsultaClienteSefaz::consultarClientesRomaneio(double romaneio) {
  bloqueado = false;
  qtdeNaoConsultado = 0;
  sMsg.clear();
  limparResultado();
  data::TQuery q(&Database1());
  q.SetSQLText(SqlConsulta());
  q.ParamByName("ROMANEIO")->SetAsFloat(romaneio);
  q.Open();
  if (q.Eof()) {
    escreverLinhaResultado("NÃO EXISTEM PEDIDOS PARA CONSULTAR", clBlack);
    return;
  }
  barraProgressoConsulta->SetMax(static_cast<int>(q.FieldByName("TOTAL")->AsInteger()));
  lblConsultandoRomaneio->SetCaption("Consultando o Romaneio... " + rtl::FormatFloat("0", romaneio));
  escreverLinhaResultado(kLinhaSeparadoraSefaz, clBlack);
  escreverLinhaResultado(kLinhaTituloSefaz, clBlack);
  escreverLinhaResultado(kLinhaSeparadoraSefaz, clBlack);
  const bool expedicao = variante_ == TVarianteConsultaSefaz::Expedicao;
  auto marcaBloqueado = [this](double cliente) {
    bloqueado = true;
    const std::string codigo = rtl::FormatFloat("0", cliente);
    sMsg += sMsg.empty() ? codigo : "\r" + codigo;
  };
  for (; !q.Eof(); q.Next()) {
    barraProgressoConsulta->SetPosition(barraProgressoConsulta->Position() + 1);
    const double pedido = q.FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
    const int tipo = static_cast<int>(q.FieldByName("TIPO_CONSULTA")->AsInteger());
    const double cliente = q.FieldByName("CODIGO_CLIENTE")->AsFloat();
    const std::string cgc = Campo(q, "CGC");
    const std::string prefixo = "|" + Numero8(pedido) + "|" + Numero8(cliente) + "-" +
                                Nome22(Campo(q, "NOME_FANTASIA")) + "|";
    if (buscarTipoUltimoBloqueio(cliente) == "B") {
      escreverLinhaResultado(prefixo + " NAO CONSULTADO  |     SIM    |", kVermelho);
      marcaBloqueado(cliente);
      continue;
    }
    if (Campo(q, "TIPO_PESSOA") != "J") {
      atualizarSituacaoSefazPedido("H", tipo, pedido);
      escreverLinhaResultado(
          prefixo + (expedicao ? " HABILITADO      |     NÃO    |" : " HABILITADO      |     NAO    |"),
          kVerde);
      continue;
    }
    try {
      const int resultado = F_SEFAZ->ConsultaCNPJ(q.FieldByName("CODIGO_EMPRESA")->AsFloat(), cgc,
                                                  Campo(q, "UF"));
      const std::string resposta = F_SEFAZ->XMLCadastro.XML;
      switch (resultado) {
        case 0:
          gravarOcorrenciaCliente(cgc, kHistoricoAutomatico, resposta, cliente);
          atualizarSituacaoSefazPedido("H", tipo, pedido);
          escreverLinhaResultado(prefixo + " HABILITADO      |     NÃO    |", kVerde);
          break;
        case 1:
          gravarOcorrenciaCliente(cgc, kHistoricoAutomatico, resposta, cliente);
          gravarHistoricoBloqueio(cliente);
          atualizarSituacaoSefazPedido("B", tipo, pedido);
          escreverLinhaResultado(prefixo + " BLOQUEADO       |     SIM    |", kVermelho);
          marcaBloqueado(cliente);
          break;
        case 2:
          gravarOcorrenciaCliente(cgc, kHistoricoAutomatico, resposta, cliente);
          atualizarSituacaoSefazPedido("H", tipo, pedido);
          escreverLinhaResultado(prefixo + "UF sem Webservice|     NÃO    |", kVerde);
          break;
        case -1:
          gravarOcorrenciaCliente(cgc, kHistoricoAutomatico, resposta, cliente);
          atualizarSituacaoSefazPedido("H", tipo, pedido);
          escreverLinhaResultado(prefixo + " ISENTO          |     NÃO    |", kVerde);
          break;
        default:
          gravarOcorrenciaCliente(cgc, kHistoricoSemConexao, resposta, cliente);
          atualizarSituacaoSefazPedido("N", tipo, pedido);
          escreverLinhaResultado(
              prefixo + (resultado == 9 || expedicao ? " NAO CONSULTADO  |     NÃO    |"
                                                     : " NAO CONSULTADO |     NÃO     |"),
              clBlack);
          qtdeNaoConsultado += 1;
          break;
      }
    } catch (const std::exception&) {
      // A row that could not be checked must not pass as checked.
      escreverLinhaResultado(kErroConsultaSefaz, kVermelho);
      qtdeNaoConsultado += 1;
    }
  }
  escreverLinhaResultado(kLinhaSeparadoraSefaz, clBlack);
}

void TF_ConsultaClienteSefaz::limparResultado() {
  barraProgressoConsulta->SetPosition(0);
  lblConsultandoRomaneio->SetCaption("");
  redtResultado->Clear();
}

void TF_ConsultaClienteSefaz::escreverLinhaResultado(const std::string& texto, TColor cor,
                                                     TFontStyles estilo) {
  redtResultado->AddLine(texto, cor, estilo);
}

std::string TF_ConsultaClienteSefaz::buscarTipoUltimoBloqueio(double cliente) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT TIPO FROM ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE\n"
      " WHERE CODIGO_CLIENTE = :CLIENTE\n"
      " ORDER BY DATA DESC, ID_HISTORICO_BLOQUEIO DESC");
  q.ParamByName("CLIENTE")->SetAsFloat(cliente);
  q.Open();
  return q.Eof() ? std::string("N") : Campo(q, "TIPO");
}

void TF_ConsultaClienteSefaz::gravarOcorrenciaCliente(const std::string& cgc,
                                                      const std::string& historico,
                                                      const std::string& arquivo, double cliente) {
  GravaOcorrenciaClienteSefaz(cgc, historico, arquivo, cliente);
}

void TF_ConsultaClienteSefaz::gravarHistoricoBloqueio(double cliente) {
  GravaBloqueioClienteSefaz(cliente);
}

void TF_ConsultaClienteSefaz::atualizarSituacaoSefazPedido(const std::string& situacao, int tipo,
                                                           double pedido) {
  const std::string coluna = tipo == 2 ? "SITUACAO_SEFAZ_REMESSA"
                             : variante_ == TVarianteConsultaSefaz::Expedicao
                                 ? "SITUACAO_SEFAZ_EXPEDICAO"
                                 : "SITUACAO_SEFAZ_FATURAMENTO";
  data::TQuery q(&Database1());
  q.SetSQLText("UPDATE ZELTA_VEN.PEDIDO SET " + coluna +
               " = :SITUACAO WHERE SEQUENCIAL_PEDIDO = :PEDIDO");
  q.ParamByName("SITUACAO")->SetAsString(situacao);
  q.ParamByName("PEDIDO")->SetAsFloat(pedido);
  q.ExecSQL();
}

bool TF_ConsultaClienteSefaz::validarPedidosSemConsulta() {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT LIBERA_PEDIDO_SEM_SINTEGRA FROM ZELTA_RH.FUNCIONARIO\n"
      " WHERE USERNAME = :USUARIO");
  q.ParamByName("USUARIO")->SetAsString(rtl::Trim(UsuarioAtual()));
  q.Open();
  if (q.Eof() || q.Fields()[0]->IsNull() || q.Fields()[0]->AsInteger() != 1) {
    MessageDlg("Usuário sem permissão para Liberar Romaneio", mtWarning, {mbOK});
    rtl::Abort();
  }
  auto* login = new TF_ExpedicaoLogin(nullptr);
  bool conectou = false;
  try {
    login->ShowModal();
    conectou = login->Conectou;
  } catch (const std::exception&) {
    login->Free();
    rtl::Abort();
  }
  login->Free();
  return conectou;
}

void ExigeConsultaSefazRomaneio(TVarianteConsultaSefaz variante, double romaneio, bool gerencia,
                                const std::string& bloqueio, const std::string& pergunta) {
  std::unique_ptr<TF_ConsultaClienteSefaz, void (*)(TF_ConsultaClienteSefaz*)> j(
      variante == TVarianteConsultaSefaz::Expedicao
          ? static_cast<TF_ConsultaClienteSefaz*>(Create<TF_ExpedicaoNovoConsultaClienteSefaz>(nullptr))
          : Create<TF_FaturamentoConsultaClienteSefaz>(nullptr),
      [](TF_ConsultaClienteSefaz* f) { f->Free(); });
  if (gerencia) {
    j->gerenciaConsultaClienteSefaz(romaneio);
  } else {
    j->romaneioConsulta = romaneio;
    j->ShowModal();
  }
  if (j->bloqueado) {
    MessageDlg(bloqueio + "\r" + j->sMsg, mtError, {mbOK});
    rtl::Abort();
  }
  if (j->qtdeNaoConsultado > 0) {
    if (MessageDlg(pergunta, mtConfirmation, mbYesNo) != mrYes) rtl::Abort();
    if (!j->validarPedidosSemConsulta()) rtl::Abort();
  }
}

void RegistraConsultaSefazRomaneio() {
  SetConsultaCNPJSefaz([](double empresa, const std::string& cnpj, const std::string& uf,
                          std::string& resposta) {
    std::unique_ptr<TF_SEFAZ, void (*)(TF_SEFAZ*)> sefaz(Create<TF_SEFAZ>(nullptr),
                                                          [](TF_SEFAZ* f) { f->Free(); });
    const int r = sefaz->ConsultaCNPJ(empresa, cnpj, uf);
    resposta = sefaz->XMLCadastro.XML;
    return r;
  });
  SetMotivoLiberacaoSefaz([](std::string& motivo) {
    std::unique_ptr<TF_MotivoSintegra, void (*)(TF_MotivoSintegra*)> dialogo(
        Create<TF_MotivoSintegra>(nullptr), [](TF_MotivoSintegra* f) { f->Free(); });
    dialogo->ShowModal();
    if (dialogo->ok) motivo = dialogo->Memo1->Text();
    return dialogo->ok;
  });
  SetExigeConsultaSefazExpedicao(
      [](double romaneio, const std::string& bloqueio, const std::string& pergunta) {
        ExigeConsultaSefazRomaneio(TVarianteConsultaSefaz::Expedicao, romaneio, false, bloqueio,
                                   pergunta);
      });
}
