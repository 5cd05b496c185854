// TF_eDoc: what follows a sent lot of a load's invoices: the slips of their receivable titles
// (slip window, or the bank-slip service for the accounts registered there), the carriers'
// notices, and the loads reported to trip monitoring and traceability (and withdrawn when
// their invoices are cancelled). The invoices' own states were committed before any of these
// run; a step that fails says so in red and leaves them as they are.
#include <algorithm>
#include <string>
#include <vector>

#include "edoc/manager/CamposConsulta.h"
#include "edoc/manager/U_eDoc.h"
#include "finance/slips/PlugBoleto.h"
#include "finance/slips/SqlBoleto.h"
#include "finance/slips/SqlPlugBoleto.h"
#include "finance/slips/U_EdocImpressaoBoleto.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "manifests/integrations/U_IntegracaoMonitoramento.h"
#include "manifests/integrations/U_IntegracaoSafeTrace.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

constexpr auto Campo = edoc::CampoAparado;

constexpr auto Inteiro = edoc::CampoInteiro;

// A whole number as the log writes it (no decimals).
std::string Numero(data::TDataSet& q, const char* nome) {
  data::TField* f = q.FindField(nome);
  return f && !f->IsNull() ? std::to_string(static_cast<long long>(f->AsFloat())) : std::string();
}

data::TQuery* NovaConsultaJanela(TF_eDoc* dono, const char* nome, const std::string& sql) {
  auto* q = Own<data::TQuery>(dono, nome, "TQuery", &Database1());
  q->SetName(nome);
  q->SetSQLText(sql);
  return q;
}

bool TemLinhas(data::TQuery* q) {
  return q && q->Active() && !q->IsEmpty();
}

// Every occurrence of the marker, in any case, replaced by the value.
std::string Troca(const std::string& texto, const std::string& marcador, const std::string& valor) {
  const std::string maiusculo = rtl::UpperCase(texto);
  const std::string alvo = rtl::UpperCase(marcador);
  std::string r;
  size_t de = 0;
  for (size_t p = maiusculo.find(alvo); p != std::string::npos; p = maiusculo.find(alvo, de)) {
    r += texto.substr(de, p - de) + valor;
    de = p + alvo.size();
  }
  return r + texto.substr(de);
}

// Clears the key lists when the step ends, however it ends.
struct LimpaChaves {
  std::vector<int> chaves;
  ~LimpaChaves() {
    for (int c : chaves) {
      try {
        LimpaClausulaIn(c);
      } catch (const rtl::Exception&) {
      }
    }
  }
};

}  // namespace

// ------------------------------------------------------------------ creation

void TF_eDoc::MontaBoletosEnvio() {
  // The outbound invoices of the listed loads (key 13); an invoice of a transshipment child
  // comes with its master load.
  Q_NotasPlugBoleto = NovaConsultaJanela(
      this, "Q_NotasPlugBoleto",
      "SELECT NF.ID_NOTA_FISCAL, NS.SEQUENCIAL_NOTA_SAIDA\n"
      "  FROM ZELTA_MAT.NOTA_SAIDA NS\n"
      "  JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.SEQUENCIAL_NOTA = NS.SEQUENCIAL_NOTA_SAIDA\n"
      "       AND NF.TIPO_DOCUMENTO = 1\n"
      "  JOIN ZELTA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO\n"
      " WHERE R.SEQUENCIAL_ROMANEIO IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 13)\n"
      "    OR R.SEQUENCIAL_ROMANEIO_MESTRE IN\n"
      "       (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 13)\n"
      " ORDER BY NS.SEQUENCIAL_NOTA_SAIDA");
  Q_NotaSaidaPlugBoleto = NovaConsultaJanela(
      this, "Q_NotaSaidaPlugBoleto",
      "SELECT R.SEQUENCIAL_TITULO_RECEBER\n"
      "  FROM ZELTA_NFE.NOTA_FISCAL NF\n"
      "  JOIN ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
      "    ON R.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA\n"
      " WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL");
  // The slip window's title query with both of its filters, the service's own columns added.
  FSQLPlugBoleto =
      "SELECT P.*, 'Brasil' SacadoEnderecoPais, X.ID_INTEGRACAO_PLUGBOLETO\n"
      "FROM (" +
      SqlBoletoLaser() +
      ") P\n"
      "JOIN ZELTA_FIN.TITULO_RECEBER X"
      " ON X.SEQUENCIAL_TITULO_RECEBER = P.SEQUENCIAL_TITULO_RECEBER\n";
  Q_ParametrosPlugBoleto = NovaConsultaJanela(this, "Q_ParametrosPlugBoleto", FSQLPlugBoleto);
  Q_Obs_Bancos = NovaConsultaJanela(this, "Q_Obs_Bancos", SqlObsBancoPlugBoleto());
  Q_SolicitaPlugBoleto = NovaConsultaJanela(
      this, "Q_SolicitaPlugBoleto",
      "SELECT SEQUENCIAL_TITULO_RECEBER, VALOR, ID_INTEGRACAO_PLUGBOLETO\n"
      "  FROM ZELTA_FIN.TITULO_RECEBER\n"
      " WHERE SEQUENCIAL_TITULO_RECEBER IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 12)\n"
      " ORDER BY SEQUENCIAL_TITULO_RECEBER");
  BtnMonitoramento->OnClick = [this](TObject* s) { BtnMonitoramentoClick(s); };
  Disponibiliza(BtnMonitoramento);
}

// ------------------------------------------------------------------ slips after sending

void TF_eDoc::gerarBoletosDocumentos(data::TQuery* selecao) {
  selecao->Close();
  selecao->Open();
  if (selecao->IsEmpty()) return;
  const std::string remessa = tipoRemessaContaPadrao();
  if (remessa == "SM") {
    // Slips whose typeable line went on the DANFE were made before the send: they are sent.
    selecao->First();
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT COUNT(*) FROM ZELTA_NFE.NOTA_FISCAL NF\n"
        "  JOIN ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
        "    ON R.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA\n"
        "  JOIN ZELTA_FIN.TITULO_RECEBER T\n"
        "    ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
        " WHERE NF.ID_NOTA_FISCAL = :NOTA AND T.LINHA_DIGITAVEL_BOLETO IS NOT NULL");
    q.ParamByName("NOTA")->SetValue(selecao->FieldByName("ID_NOTA_FISCAL")->Value());
    q.Open();
    const bool linhaDigitavel =
        !Campo(*selecao, "LINHA_DIGITAVEL").empty() || q.Fields()[0]->AsInteger() > 0;
    gerarBoletosNotas(selecao, linhaDigitavel ? 1 : 0);
  } else if (remessa == "PM" || remessa == "PA" || remessa == "PG") {
    incluirBoletosPlugBoleto();
  }
}

void TF_eDoc::gerarBoletosNotas(data::TQuery* selecao, int operacao) {
  try {
    if (selecao->IsEmpty()) return;
    selecao->First();
    const bool devolucao = devolucaoEntradaBoleto(selecao->FieldByName("CODIGO_EMPRESA")->AsFloat());
    LimpaChaves chaves{{7, 9}};
    LimpaClausulaIn(7);
    for (; !selecao->Eof(); selecao->Next()) {
      const std::string situacao = Campo(*selecao, "SITUACAO");
      if (situacao.empty() || situacao[0] != 'A') continue;
      if (Campo(*selecao, "ORIGEM") != "DE" || devolucao)
        InsereClausulaIn(7, selecao->FieldByName("ID_NOTA_FISCAL")->Value());
    }
    selecao->Last();
    const bool ultimaDevolucao = Campo(*selecao, "ORIGEM") == "DE" && devolucao;
    selecao->First();
    LimpaClausulaIn(9);
    Q_Documentos_Financeiros->Close();
    Q_Documentos_Financeiros->Open();
    bool boletos = false;
    double empresa = 0;
    for (Q_Documentos_Financeiros->First(); !Q_Documentos_Financeiros->Eof();
         Q_Documentos_Financeiros->Next()) {
      if (Campo(*Q_Documentos_Financeiros, "DUPLICATA") == "S") continue;
      InsereClausulaIn(9, Q_Documentos_Financeiros->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
      empresa = Q_Documentos_Financeiros->FieldByName("CODIGO_EMPRESA")->AsFloat();
      boletos = true;
    }
    if (!boletos || tipoRemessaContaPadrao() != "SM") return;
    auto* boleto = vcl::Create<TF_eDocImpressaoBoleto>(this);
    struct Libera {
      TF_eDocImpressaoBoleto* b;
      ~Libera() { b->Free(); }
    } libera{boleto};
    boleto->Empresa = empresa;
    boleto->SetEnviaBoletoApenasSeNaoExistir(1);
    if (ultimaDevolucao) {
      boleto->NotaDevolucao = 1;
      operacao = 2;
    }
    exibirLog("", clBlack);
    if (!contasBoletoHomologadas()) return;
    exibirLog("Iniciando geração e envio dos Boletos...", clBlack);
    if (boleto->GerenciarGeracaoBoleto(static_cast<TOperacaoBoleto>(operacao), true, false))
      exibirLog("Geração dos Boletos Concluída...", clGreen);
    else
      exibirLog("Falha no Envio dos Boletos!", clRed);
  } catch (const rtl::EAbort&) {
    // The slip window told the clerk why it stopped.
  } catch (const std::exception& e) {
    exibirLog(e.what(), clRed);
  }
}

bool TF_eDoc::contasBoletoHomologadas() {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT T.ID_ESPECIE_COBRANCA, CC.SEQUENCIAL_CONTA_CORRENTE,\n"
      "       CC.NUMERO_CONTA || '-' || CC.DIGITO CONTA,\n"
      "       MAX(T.SUPPLIER_CODIGO_AUTORIZACAO) AUTORIZACAO\n"
      "  FROM ZELTA_NFE.NOTA_FISCAL NF\n"
      "  JOIN ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
      "    ON R.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA\n"
      "  JOIN ZELTA_FIN.TITULO_RECEBER T\n"
      "    ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
      "  LEFT JOIN ZELTA_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO\n"
      "  LEFT JOIN ZELTA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE =\n"
      "       NVL(T.SEQ_CONTA_CORRESPONDENTE, NVL(T.SEQUENCIAL_CONTA_CORRENTE,"
      " B.SEQUENCIAL_CONTA_CORRENTE))\n"
      " WHERE NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 7)\n"
      " GROUP BY T.ID_ESPECIE_COBRANCA, CC.SEQUENCIAL_CONTA_CORRENTE,\n"
      "          CC.NUMERO_CONTA || '-' || CC.DIGITO\n"
      " ORDER BY T.ID_ESPECIE_COBRANCA, CC.SEQUENCIAL_CONTA_CORRENTE");
  q.Open();
  if (q.IsEmpty()) return false;
  for (; !q.Eof(); q.Next()) {
    if (!Campo(q, "AUTORIZACAO").empty()) continue;
    if (!BoletoHomologado(Campo(q, "CONTA"), true, Inteiro(q, "ID_ESPECIE_COBRANCA"),
                          q.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsInteger()))
      return false;
  }
  return true;
}

// ------------------------------------------------------------------ the bank-slip service

void TF_eDoc::reabrirNotasPlugBoleto() {
  if (TabSheetRomaneio->TabVisible()) {
    LimpaClausulaIn(13);
    if (TemLinhas(Q_Romaneio)) {
      const data::TBookmark marca = Q_Romaneio->GetBookmark();
      std::vector<double> vistos;
      for (Q_Romaneio->First(); !Q_Romaneio->Eof(); Q_Romaneio->Next()) {
        const double r =
            static_cast<double>(Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger());
        if (std::find(vistos.begin(), vistos.end(), r) != vistos.end()) continue;
        vistos.push_back(r);
        InsereClausulaIn(13, rtl::Variant(r));
      }
      Q_Romaneio->GotoBookmark(marca);
    }
    Q_NotasPlugBoleto->Close();
    Q_NotasPlugBoleto->Open();
  } else if (TabSheetNFe->TabVisible()) {
    Q_NotaSaidaPlugBoleto->Close();
    Q_NotaSaidaPlugBoleto->ParamByName("ID_NOTA_FISCAL")
        ->SetValue(TemLinhas(Q_NFe) ? Q_NFe->FieldByName("ID_NOTA_FISCAL")->Value()
                                    : rtl::Variant(0.0));
    Q_NotaSaidaPlugBoleto->Open();
  }
}

void TF_eDoc::reabrirParametrosPlugBoleto() {
  Q_ParametrosPlugBoleto->Close();
  Q_ParametrosPlugBoleto->SetSQLText(FSQLPlugBoleto);
  AtivaTrechoSQL(*Q_ParametrosPlugBoleto, {"CRITERIO-00", "CRITERIO-01"}, false);
  if (TabSheetRomaneio->TabVisible()) {
    LimpaClausulaIn(9);
    if (Q_NotasPlugBoleto->Active())
      for (Q_NotasPlugBoleto->First(); !Q_NotasPlugBoleto->Eof(); Q_NotasPlugBoleto->Next())
        InsereClausulaIn(9, Q_NotasPlugBoleto->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
    AtivaTrechoSQL(*Q_ParametrosPlugBoleto, {"CRITERIO-01"}, true);
  } else if (TabSheetNFe->TabVisible()) {
    LimpaClausulaIn(10);
    if (Q_NotaSaidaPlugBoleto->Active())
      for (Q_NotaSaidaPlugBoleto->First(); !Q_NotaSaidaPlugBoleto->Eof();
           Q_NotaSaidaPlugBoleto->Next())
        InsereClausulaIn(10,
                         Q_NotaSaidaPlugBoleto->FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value());
    AtivaTrechoSQL(*Q_ParametrosPlugBoleto, {"CRITERIO-00"}, true);
  }
  Q_ParametrosPlugBoleto->SQL().Add(" ORDER BY P.NOTA_SAIDA, P.SEQUENCIAL_TITULO_RECEBER ");
  Q_ParametrosPlugBoleto->ParamByName("OPCAO_VALOR")->SetAsInteger(0);
  Q_ParametrosPlugBoleto->ParamByName("DATA_BASE")->SetAsDateTime(rtl::DateOf(rtl::Now()));
  Q_ParametrosPlugBoleto->Open();
}

void TF_eDoc::fecharConsultasPlugBoleto() {
  for (data::TQuery* q : {Q_SolicitaPlugBoleto, Q_ParametrosPlugBoleto, Q_NotasPlugBoleto,
                          Q_NotaSaidaPlugBoleto, Q_Obs_Bancos})
    q->Close();
}

bool TF_eDoc::gerarNossoNumero(double titulo) {
  data::TDatabase& db = Database1();
  const bool propria = !db.InTransaction();
  try {
    if (propria) db.StartTransaction();
    data::TQuery bloco(&db);
    bloco.SetSQLText(
        "begin zelta_fin.pkg_titulo_receber.geranossonumero(:p_sequencial_titulo_receber); end;");
    bloco.ParamByName("p_sequencial_titulo_receber")->SetAsFloat(titulo);
    bloco.ExecSQL();
    if (propria) db.Commit();
    return true;
  } catch (const std::exception& e) {
    if (propria && db.InTransaction()) db.Rollback();
    exibirLog("Não foi possível gerar o nosso número do título " +
                  std::to_string(static_cast<long long>(titulo)) + ": " + e.what(),
              clRed);
    return false;
  }
}

void TF_eDoc::incluirBoletosPlugBoleto() {
  LimpaChaves chaves{{9, 10, 12, 13}};
  struct Fecha {
    TF_eDoc& f;
    ~Fecha() { f.fecharConsultasPlugBoleto(); }
  } fecha{*this};
  try {
    // Without the service's settings nothing is numbered or sent.
    TConfiguracaoPlugBoleto::Le().Confere();
    reabrirNotasPlugBoleto();
    reabrirParametrosPlugBoleto();
    if (Q_ParametrosPlugBoleto->IsEmpty()) return;
    // Each title without a bank number gets its own, whatever the others have.
    bool numerados = false;
    for (Q_ParametrosPlugBoleto->First(); !Q_ParametrosPlugBoleto->Eof();
         Q_ParametrosPlugBoleto->Next()) {
      const std::string nosso = Campo(*Q_ParametrosPlugBoleto, "NUMERO_TITULO_BANCO");
      if (!nosso.empty() && nosso != ".") continue;
      gerarNossoNumero(Q_ParametrosPlugBoleto->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat());
      numerados = true;
    }
    if (numerados) reabrirParametrosPlugBoleto();
    exibirLog("Incluindo Boletos no PlugBoleto. Por Favor, Aguarde...", clBlack);
    IncluirBoletosPlugBoleto(*Q_ParametrosPlugBoleto, *Q_Obs_Bancos,
                             [this](const std::string& texto, TColor cor) { exibirLog(texto, cor); });
    imprimirBoletosRegistrados();
  } catch (const rtl::EAbort&) {
  } catch (const std::exception& e) {
    exibirLog(e.what(), clRed);
  }
}

void TF_eDoc::imprimirBoletosRegistrados() {
  LimpaClausulaIn(12);
  for (Q_ParametrosPlugBoleto->First(); !Q_ParametrosPlugBoleto->Eof();
       Q_ParametrosPlugBoleto->Next())
    InsereClausulaIn(12, Q_ParametrosPlugBoleto->FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value());
  Q_SolicitaPlugBoleto->Close();
  Q_SolicitaPlugBoleto->Open();
  if (Q_SolicitaPlugBoleto->IsEmpty()) return;
  SolicitarBoletosPlugBoleto(*Q_SolicitaPlugBoleto, "GESTAO_VENDAS", "E-DOC", "");
  if (emProcesso()) {
    // The slip stored for the first title goes to the printer through the slip window.
    Q_SolicitaPlugBoleto->First();
    if (!TF_eDocImpressaoBoleto::ImprimeBoletoGerado(
            Q_SolicitaPlugBoleto->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat(), false))
      exibirLog("Não foi possível imprimir o boleto registrado no PlugBoleto.", clRed);
    return;
  }
  ImprimirBoletosPlugBoleto(*Q_SolicitaPlugBoleto, "Print",
                            [this](const std::string& texto, TColor cor) { exibirLog(texto, cor); });
}

// ------------------------------------------------------------------ carriers' notices

void TF_eDoc::EnviarEmailTransportadora(data::TQuery* query) {
  LimpaClausulaIn(15);
  if (!query->Active() || query->IsEmpty()) return;
  for (query->First(); !query->Eof(); query->Next())
    if (Campo(*query, "SITUACAO") == "A")
      InsereClausulaIn(15, query->FieldByName("ID_NOTA_FISCAL")->Value());
  query->Last();
  const rtl::Variant empresa = query->FieldByName("CODIGO_EMPRESA")->Value();
  const std::string chave = Numero(*query, "ID_NOTA_FISCAL");
  LimpaChaves chaves{{15}};

  data::TQuery notas(&Database1());
  notas.SetSQLText(
      "SELECT NS.SEQUENCIAL_ROMANEIO, T.SEQUENCIAL_TRANSPORTADORA, T.ID_AUTO_TEXTO,\n"
      "       NS.SEQUENCIAL_PEDIDO, NS.NOTA_SAIDA, NF.DATA_EMISSAO, NF.CHAVE_ACESSO,\n"
      "       NS.PESO_BRUTO, NS.VALOR_TOTAL, R.PLACA_VEICULO, T.RAZAO_SOCIAL\n"
      "  FROM ZELTA_MAT.NOTA_SAIDA NS\n"
      "  JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.SEQUENCIAL_NOTA = NS.SEQUENCIAL_NOTA_SAIDA\n"
      "       AND NF.TIPO_DOCUMENTO = 1\n"
      "  JOIN ZELTA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO\n"
      "  JOIN ZELTA_VEN.TRANSPORTADORA T\n"
      "    ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"
      "       AND NVL(T.ENVIAR_EMAIL_TRANSPORTADORA, 0) = 1\n"
      " WHERE NS.SEQUENCIAL_ROMANEIO IN\n"
      "       (SELECT N2.SEQUENCIAL_ROMANEIO FROM ZELTA_MAT.NOTA_SAIDA N2\n"
      "          JOIN ZELTA_NFE.NOTA_FISCAL F2 ON F2.SEQUENCIAL_NOTA = N2.SEQUENCIAL_NOTA_SAIDA\n"
      "         WHERE F2.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 15))\n"
      " ORDER BY NS.SEQUENCIAL_ROMANEIO DESC, NS.NOTA_SAIDA, NS.SEQUENCIAL_NOTA_SAIDA");
  notas.Open();
  if (notas.IsEmpty()) return;
  exibirLog("Enviando e-mail para Transportadora ...", clBlack);

  data::TQuery texto(&Database1());
  texto.SetSQLText(
      "SELECT ASSUNTO, MENSAGEM, ID_PROCESSO_NOTIFICACAO FROM ZELTA.AUTO_TEXTO"
      " WHERE ID_AUTO_TEXTO = :ID_AUTO_TEXTO");
  data::TQuery enderecos(&Database1());
  enderecos.SetSQLText(
      "SELECT DISTINCT EE.EMAIL DESTINO, E.MAIL_FATURAMENTO_SAIDA REMETENTE, E.RAZAO_SOCIAL\n"
      "  FROM ZELTA_VEN.TRANSPORTADORA T\n"
      "  JOIN ZELTA_VEN.ENTIDADE_EMAIL EE ON EE.ID_ENTIDADE = T.ID_ENTIDADE\n"
      "  JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = :codigo_empresa\n"
      " WHERE T.SEQUENCIAL_TRANSPORTADORA = :sequencial_transportadora\n"
      "   AND EE.EMAIL IS NOT NULL\n"
      " ORDER BY 1");

  std::string romaneio, transportadora, lista, assunto, mensagem;
  int contador = 0;
  while (!notas.Eof()) {
    if (romaneio.empty()) {
      texto.Close();
      texto.ParamByName("ID_AUTO_TEXTO")->SetValue(notas.FieldByName("ID_AUTO_TEXTO")->Value());
      texto.Open();
      enderecos.Close();
      enderecos.ParamByName("codigo_empresa")->SetValue(empresa);
      enderecos.ParamByName("sequencial_transportadora")
          ->SetValue(notas.FieldByName("SEQUENCIAL_TRANSPORTADORA")->Value());
      enderecos.Open();
      assunto = texto.IsEmpty() ? std::string() : texto.FieldByName("ASSUNTO")->AsString();
      mensagem = texto.IsEmpty() ? std::string() : texto.FieldByName("MENSAGEM")->AsString();
      const std::pair<const char*, std::string> trocas[] = {
          {"<placa_veiculo>", Campo(notas, "PLACA_VEICULO")},
          {"<sequencial_romaneio>", Numero(notas, "SEQUENCIAL_ROMANEIO")},
          {"<razao_social_empresa>", enderecos.IsEmpty() ? "" : Campo(enderecos, "RAZAO_SOCIAL")},
          {"<razao_social_transportadora>", Campo(notas, "RAZAO_SOCIAL")}};
      for (const auto& [marca, valor] : trocas) {
        assunto = Troca(assunto, marca, valor);
        mensagem = Troca(mensagem, marca, valor);
      }
    }
    const std::string data = notas.FieldByName("DATA_EMISSAO")->IsNull()
                                 ? std::string()
                                 : rtl::FormatDateTime(
                                       "dd/mm/yyyy", notas.FieldByName("DATA_EMISSAO")->AsDateTime());
    lista += "     Pedido: " + Numero(notas, "SEQUENCIAL_PEDIDO") + "\r\n";
    lista += "     Nota: " + Campo(notas, "NOTA_SAIDA") + "\r\n";
    lista += "     Data: " + data + "\r\n";
    lista += "     Chave de Acesso: " + Campo(notas, "CHAVE_ACESSO") + "\r\n";
    lista += "     Peso Bruto: " + Campo(notas, "PESO_BRUTO") + " Kg \r\n";
    lista += "     Valor Total: R$ " + Campo(notas, "VALOR_TOTAL") + "\r\n";
    lista += "\r\n";
    romaneio = Numero(notas, "SEQUENCIAL_ROMANEIO");
    transportadora = Numero(notas, "SEQUENCIAL_TRANSPORTADORA");
    ++contador;
    notas.Next();
    const bool mesmoRomaneio = !notas.Eof() && Numero(notas, "SEQUENCIAL_ROMANEIO") == romaneio;
    if (mesmoRomaneio && contador < 10) continue;
    if (mesmoRomaneio) lista += "CONTINUE...";
    contador = 0;
    const std::string corpo = Troca(mensagem, "<lista_dados_notas>", lista);
    if (texto.IsEmpty()) {
      exibirLog("Texto de E-mail da Transportadora (" + transportadora + ") não configurado!",
                clBlack);
    } else if (enderecos.IsEmpty()) {
      exibirLog("Nenhum e-mail da Transportadora (" + transportadora + ") configurado!", clBlack);
    } else {
      bool enviado = false;
      for (enderecos.First(); !enderecos.Eof(); enderecos.Next()) {
        try {
          data::TQuery insere(&Database1());
          insere.SetSQLText(
              "BEGIN\n"
              "  INSERT INTO ZELTA.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO,\n"
              "    DATA_CRIACAO, USUARIO_CRIACAO, TIPO, REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM,\n"
              "    ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)\n"
              "  VALUES (ZELTA.SQ_NOTIFICACAO.NEXTVAL, :PROCESSO, TRUNC(SYSDATE), TRIM(USER), 'E',\n"
              "    :REMETENTE, :DESTINATARIO, :ASSUNTO, :MENSAGEM, 0, 'ZELTA_NFE.NOTA_FISCAL',\n"
              "    :CHAVE, :EMPRESA);\n"
              "  COMMIT;\n"
              "END;");
          insere.ParamByName("PROCESSO")
              ->SetValue(texto.FieldByName("ID_PROCESSO_NOTIFICACAO")->Value());
          insere.ParamByName("REMETENTE")->SetAsString(Campo(enderecos, "REMETENTE"));
          insere.ParamByName("DESTINATARIO")->SetAsString(Campo(enderecos, "DESTINO"));
          insere.ParamByName("ASSUNTO")->SetAsString(assunto);
          insere.ParamByName("MENSAGEM")->SetAsString(corpo);
          insere.ParamByName("CHAVE")->SetAsString(chave);
          insere.ParamByName("EMPRESA")->SetValue(empresa);
          insere.ExecSQL();
          enviado = true;
        } catch (const rtl::EAbort&) {
          throw;
        } catch (const std::exception&) {
          exibirLog("Erro ao enviar email. Verifique os dados do Remetente e/ou Destinatário",
                    clBlack);
        }
      }
      if (enviado)
        exibirLog("E-mail do Romaneio (" + romaneio + ") enviado para Transportadora (" +
                      transportadora + ").",
                  clBlack);
    }
    romaneio.clear();
    lista.clear();
  }
  exibirLog("Envio de email para Transportadora finalizado.", clBlack);
}

// ------------------------------------------------------------------ monitoring and traceability

namespace {

// The loads of the selected invoices (key 1), a transshipment child as its master, with what
// monitoring needs of each.
const char* kRomaneiosMonitoramento =
    "SELECT NVL(T.UTILIZA_SISTEMA_MONITORAMENTO, 0) UTILIZA_SISTEMA_MONITORAMENTO,\n"
    "       R.SEQUENCIAL_ROMANEIO, NVL(R.TRANSBORDO_CARGA, 0) POSSUI_ROMANEIO_TRANSBORDO,\n"
    "       (SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA N\n"
    "          JOIN ZELTA_VEN.ROMANEIO F ON F.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO\n"
    "         WHERE NVL(F.SEQUENCIAL_ROMANEIO_MESTRE, F.SEQUENCIAL_ROMANEIO) =\n"
    "               R.SEQUENCIAL_ROMANEIO\n"
    "           AND NVL(N.SITUACAO, 'G') = 'G') POSSUI_NOTA_PENDENTES,\n"
    "       (SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA N\n"
    "          JOIN ZELTA_VEN.ROMANEIO F ON F.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO\n"
    "         WHERE NVL(F.SEQUENCIAL_ROMANEIO_MESTRE, F.SEQUENCIAL_ROMANEIO) =\n"
    "               R.SEQUENCIAL_ROMANEIO\n"
    "           AND N.SITUACAO = 'I') POSSUI_NOTA_APROVADAS,\n"
    "       NVL(R.STATUS_MONITORAMENTO, 'P') STATUS_MONITORAMENTO, R.PROTOCOLO_ENVIO_MONI\n"
    "  FROM ZELTA_VEN.ROMANEIO R\n"
    "  LEFT JOIN ZELTA_VEN.TRANSPORTADORA T\n"
    "    ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"
    " WHERE R.SEQUENCIAL_ROMANEIO IN\n"
    "       (SELECT NVL(C.SEQUENCIAL_ROMANEIO_MESTRE, C.SEQUENCIAL_ROMANEIO)\n"
    "          FROM ZELTA_NFE.NOTA_FISCAL NF\n"
    "          JOIN ZELTA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA\n"
    "          JOIN ZELTA_VEN.ROMANEIO C ON C.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO\n"
    "         WHERE NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1))\n"
    " ORDER BY R.SEQUENCIAL_ROMANEIO";

}  // namespace

void TF_eDoc::BtnMonitoramentoClick(TObject*) {
  if (!BtnMonitoramento->Enabled()) return;
  if (MessageDlg("Confirma o envio do XML Viagem para Monitoramento?", mtConfirmation,
                 {mbYes, mbNo}) != mrYes)
    return;
  selecionarNFe();
  enviarXMLMonitoramentoViagem();
}

void TF_eDoc::enviarXMLMonitoramentoViagem() {
  data::TQuery q(&Database1());
  q.SetSQLText(kRomaneiosMonitoramento);
  q.Open();
  const double empresa = empresaDocumentos();
  for (; !q.Eof(); q.Next()) {
    if (Inteiro(q, "UTILIZA_SISTEMA_MONITORAMENTO") != 1 ||
        Inteiro(q, "POSSUI_NOTA_PENDENTES") > 0 || Campo(q, "STATUS_MONITORAMENTO") != "P")
      continue;
    const std::string romaneio = Numero(q, "SEQUENCIAL_ROMANEIO");
    try {
      AdicionaLogMonitoramento(RichProgresso, " ", clBlack);
      AdicionaLogMonitoramento(RichProgresso,
                               "Iniciando o envio do XML da Viagem... Romaneio: " + romaneio,
                               clBlack);
      std::string envio, retorno, mensagem;
      int status = -1;
      EnviaViagemRavex(envio, retorno, status, mensagem, true,
                       q.FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat(), empresa);
      if (status <= 0) {
        AdicionaLogMonitoramento(RichProgresso, "Erro: " + mensagem, clRed);
      } else {
        AdicionaLogMonitoramento(RichProgresso, "Envio do XML Concluído!", clGreen);
        AdicionaLogMonitoramento(RichProgresso, mensagem, clGreen);
      }
    } catch (const rtl::EAbort&) {
      throw;
    } catch (const std::exception& e) {
      AdicionaLogMonitoramento(RichProgresso,
                               "Falha ao enviar o XML da Viagem Monitoramento do Romaneio: " +
                                   romaneio + ". Erro: " + e.what(),
                               clRed);
    }
  }
}

void TF_eDoc::cancelarIntegracaoViagem() {
  data::TQuery q(&Database1());
  q.SetSQLText(kRomaneiosMonitoramento);
  q.Open();
  const double empresa = empresaDocumentos();
  for (; !q.Eof(); q.Next()) {
    const std::string status = Campo(q, "STATUS_MONITORAMENTO");
    if (Inteiro(q, "UTILIZA_SISTEMA_MONITORAMENTO") != 1 ||
        Inteiro(q, "POSSUI_NOTA_PENDENTES") > 0 || (status != "A" && status != "M") ||
        Inteiro(q, "POSSUI_NOTA_APROVADAS") > 0)
      continue;
    const std::string romaneio = Numero(q, "SEQUENCIAL_ROMANEIO");
    try {
      AdicionaLogMonitoramento(RichProgresso, "", clBlack);
      AdicionaLogMonitoramento(RichProgresso, "Iniciando o cancelamento da Integração da Viagem...",
                               clBlack);
      std::string mensagem, retorno;
      int codigo = -1;
      CancelaViagemRavex(Inteiro(q, "PROTOCOLO_ENVIO_MONI"), romaneio, "", mensagem, true, codigo,
                         retorno, empresa);
      if (codigo <= 0) {
        AdicionaLogMonitoramento(RichProgresso, "Erro: " + mensagem, clRed);
      } else {
        AdicionaLogMonitoramento(RichProgresso, "Integração Viagem Cancelada! " + mensagem,
                                 clGreen);
        AdicionaLogMonitoramento(RichProgresso, mensagem, clGreen);
      }
    } catch (const rtl::EAbort&) {
      throw;
    } catch (const std::exception& e) {
      AdicionaLogMonitoramento(RichProgresso,
                               "Falha ao enviar o XML da Viagem Monitoramento do Romaneio: " +
                                   romaneio + ". Erro: " + e.what(),
                               clRed);
    }
  }
}

void TF_eDoc::enviarXMLSafeTrace() {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT DISTINCT NS.SEQUENCIAL_ROMANEIO\n"
      "  FROM ZELTA_NFE.NOTA_FISCAL NF\n"
      "  JOIN ZELTA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA\n"
      "  JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
      "  JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
      " WHERE NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1)\n"
      "   AND NS.SITUACAO = 'I' AND NVL(C.ATIVO_SAFE_TRACE, 0) = 1\n"
      " ORDER BY NS.SEQUENCIAL_ROMANEIO");
  q.Open();
  const double empresa = empresaDocumentos();
  for (; !q.Eof(); q.Next()) {
    const std::string romaneio = Numero(q, "SEQUENCIAL_ROMANEIO");
    try {
      AdicionaLogSafeTrace(RichProgresso, " ", clBlack);
      AdicionaLogSafeTrace(RichProgresso,
                           "Iniciando o envio do XML da Safe Trace... Romaneio: " + romaneio,
                           clBlack);
      std::string xml;
      EnviaSafeTraceRomaneio(xml, 1, q.FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat(), empresa);
      AdicionaLogSafeTrace(RichProgresso, "Envio do XML Concluído!", clGreen);
    } catch (const rtl::EAbort&) {
      throw;
    } catch (const std::exception& e) {
      // The next load is still reported; the clerk sees which one failed and why.
      AdicionaLogSafeTrace(RichProgresso,
                           "Falha ao enviar o XML da Safe Trace do Romaneio: " + romaneio +
                               ". Erro: " + e.what(),
                           clRed);
    }
  }
}
