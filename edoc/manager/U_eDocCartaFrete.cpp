// TF_eDoc: the freight letters of authorised CT-e with their emission register and second copy,
// the inbound invoices that book the letters, the undo of CT-e billing from the trip tab and the
// e-mail notice that carries an invoice's expedition file.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "edoc/manager/BlocosEdoc.h"
#include "edoc/manager/U_eDoc.h"
#include "edoc/outputs/CartaFrete.h"
#include "edoc/outputs/ElementosRelatorio.h"
#include "frame/DataModuleLibrary.h"
#include "frame/reports/U_Preview.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/print/DataSetPipeline.h"
#include "platform/print/ReportRender.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

std::string Campo(data::TDataSet& q, const char* nome) {
  data::TField* f = q.FindField(nome);
  return f && !f->IsNull() ? f->AsString() : std::string();
}

bool TemLinhas(data::TQuery* q) {
  return q && q->Active() && !q->IsEmpty();
}

// The letters of the CT-e selected (key 1) and sorted under `chave` (6 never printed, 5 printed
// before), of subcontracted carriers that are not the company's own fleet.
std::string SqlCartaFrete(int chave) {
  return "SELECT CF.SEQUENCIAL_CARTA_FRETE, CF.ID_CTE, C.NUMERO_DOCUMENTO, C.SERIE,\n"
         "       C.CHAVE_ACESSO, C.SERIE || ' / ' || C.NUMERO_DOCUMENTO DOCUMENTO_CTE,\n"
         "       LPAD(NVL(C.SERIE,'') || C.NUMERO_DOCUMENTO, 13, '0') NUMERO_CARTA_FRETE,\n"
         "       CF.DATA_EMISSAO, VP.ID_CTE_VIAGEM, CF.REGISTRO_CIOT,\n"
         "       CF.VALOR_SUBCONTRATACAO, CF.VALOR_SEGURO, CF.VALOR_PEDAGIO, CF.VALOR_INSS,\n"
         "       CF.VALOR_SEST_SENAT, CF.VALOR_IRRF,\n"
         "       (SELECT MIN(F.NOME) FROM ZELTA_RH.FUNCIONARIO F\n"
         "         WHERE UPPER(TRIM(F.USERNAME)) = UPPER(USER)) FUNCIONARIO,\n"
         "       EM.NOME EMITENTE_NOME, EM.CPF_CNPJ EMITENTE_CNPJ,\n"
         "       EM.RG_INSCRICAO EMITENTE_INSCRICAO_ESTADUAL,\n"
         "       EM.ENDERECO || ', ' || EM.NUMERO || ' - ' || EM.BAIRRO\n"
         "       EMITENTE_LOGRADOURO_COMPLETO,\n"
         "       EM.CEP || ' - ' || EM.CIDADE || '/' || EM.UF EMITENTE_CEP_COMPLETO,\n"
         "       C.ID_ENTIDADE_EMITENTE EMITENTE_ID_ENTIDADE, PG.NOME TOMADOR_NOME,\n"
         "       PG.CPF_CNPJ TOMADOR_CNPJ,\n"
         "       S.NOME SUBCONTRATADO_NOME, S.CPF_CNPJ SUBCONTRATADO_CNPJ,\n"
         "       (SELECT MAX(PV.RETIRAR_CABECALHO_CARTA_FRETE) FROM ZELTA_VEN.PARAMETROS PV\n"
         "         WHERE PV.SEQUENCIAL_TRANSPORTADORA = C.ID_ENTIDADE_EMITENTE\n"
         "           AND PV.RETIRAR_CABECALHO_CARTA_FRETE = 1) RETIRAR_CABECALHO\n"
         "  FROM ZELTA_FIS.CTE_CARTA_FRETE CF\n"
         "  JOIN ZELTA_FIS.CTE C ON C.ID_CTE = CF.ID_CTE\n"
         "  JOIN ZELTA_FIS.V_CTE V ON V.ID_CTE = C.ID_CTE\n"
         "  JOIN ZELTA_VEN.ENTIDADE EM ON EM.ID_ENTIDADE = C.ID_ENTIDADE_EMITENTE\n"
         "  LEFT JOIN ZELTA_VEN.ENTIDADE PG ON PG.ID_ENTIDADE = V.ID_ENTIDADE_PAGADOR\n"
         "  LEFT JOIN ZELTA_VEN.ENTIDADE S ON S.ID_ENTIDADE = CF.ID_SUBCONTRATADO\n"
         "  LEFT JOIN ZELTA_FIS.CTE_VIAGEM_PEDIDO VP\n"
         "         ON VP.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO\n"
         " WHERE CF.ID_CTE IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1)\n"
         "   AND CF.ID_CTE IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = " +
         std::to_string(chave) +
         ")\n"
         "   AND NVL(CF.SUBCONTRATADO_FROTA_PROPRIA,0) = 0\n"
         " ORDER BY C.NUMERO_DOCUMENTO, CF.SEQUENCIAL_CARTA_FRETE";
}

void FormataCartas(data::TDataSet& q) {
  // A value the letter does not carry prints as zero.
  for (const char* campo : {"VALOR_SUBCONTRATACAO", "VALOR_SEGURO", "VALOR_PEDAGIO", "VALOR_INSS",
                            "VALOR_SEST_SENAT", "VALOR_IRRF"})
    if (data::TField* f = q.FindField(campo))
      f->OnGetText = [](data::TField& c, std::string& texto, bool) {
        texto = rtl::FormatFloat("#,##0.00", c.IsNull() ? 0.0 : c.AsFloat());
      };
  saidas::FormataData(q, "DATA_EMISSAO");
}

// Every "<NUMERO_PEDIDO>" of the template, in any letter case, becomes the order number.
std::string TrocaMarcador(const std::string& texto, const std::string& pedido) {
  static const std::string marcador = "<NUMERO_PEDIDO>";
  std::string maiusculo = texto;
  for (char& c : maiusculo) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::string r;
  size_t de = 0;
  for (size_t p = maiusculo.find(marcador); p != std::string::npos;
       p = maiusculo.find(marcador, de)) {
    r += texto.substr(de, p - de) + pedido;
    de = p + marcador.size();
  }
  return r + texto.substr(de);
}

// A letter of the CT-e has an emission recorded.
bool CartaImpressa(double idCte) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT COUNT(*) FROM ZELTA_FIS.CTE_CARTA_FRETE CF\n"
      "  JOIN ZELTA_FIS.CTE_CARTA_FRETE_EMISSAO E ON E.ID_CTE_CARTA_FRETE = CF.SEQUENCIAL_CARTA_FRETE\n"
      " WHERE CF.ID_CTE = :ID_CTE");
  q.ParamByName("ID_CTE")->SetAsFloat(idCte);
  q.Open();
  return q.Fields()[0]->AsInteger() > 0;
}

// The keys of the letters of a freight-letter query, in its order.
std::vector<double> Cartas(data::TQuery& q) {
  std::vector<double> cartas;
  for (q.First(); !q.Eof(); q.Next())
    cartas.push_back(q.FieldByName("SEQUENCIAL_CARTA_FRETE")->AsFloat());
  q.First();
  return cartas;
}

}  // namespace

// ------------------------------------------------------------------ building

void TF_eDoc::MontaCartaFrete() {
  Q_CartaFrete = Own<data::TQuery>(this, "Q_CartaFrete", "TQuery", &Database1());
  Q_CartaFrete->SetSQLText(SqlCartaFrete(6));
  Q_CartaFrete->AfterOpen = FormataCartas;
  Q_CartaFreteImpressa = Own<data::TQuery>(this, "Q_CartaFreteImpressa", "TQuery", &Database1());
  Q_CartaFreteImpressa->SetSQLText(SqlCartaFrete(5));
  Q_CartaFreteImpressa->AfterOpen = FormataCartas;

  qryImpressaocartaFrete = Own<data::TQuery>(this, "qryImpressaocartaFrete", "TQuery", &Database1());
  qryImpressaocartaFrete->SetSQLText(
      "SELECT ID_CTE_CARTA_FRETE_EMISSAO, ID_CTE_CARTA_FRETE, USUARIO, DATA\n"
      "  FROM ZELTA_FIS.CTE_CARTA_FRETE_EMISSAO\n"
      " WHERE ID_CTE_CARTA_FRETE = :SEQUENCIAL_CARTA_FRETE");
  updImpressaoCartaFrete = Own<data::TUpdateSQL>(this, "updImpressaoCartaFrete", "TUpdateSQL");
  updImpressaoCartaFrete->SetInsertSQL(
      {"INSERT INTO ZELTA_FIS.CTE_CARTA_FRETE_EMISSAO",
       "  (ID_CTE_CARTA_FRETE_EMISSAO, ID_CTE_CARTA_FRETE, USUARIO, DATA)",
       "VALUES (:ID_CTE_CARTA_FRETE_EMISSAO, :ID_CTE_CARTA_FRETE, :USUARIO, :DATA)"});
  updImpressaoCartaFrete->SetModifySQL(
      {"UPDATE ZELTA_FIS.CTE_CARTA_FRETE_EMISSAO",
       "   SET ID_CTE_CARTA_FRETE = :ID_CTE_CARTA_FRETE, USUARIO = :USUARIO, DATA = :DATA",
       " WHERE ID_CTE_CARTA_FRETE_EMISSAO = :OLD_ID_CTE_CARTA_FRETE_EMISSAO"});
  updImpressaoCartaFrete->SetDeleteSQL(
      {"DELETE FROM ZELTA_FIS.CTE_CARTA_FRETE_EMISSAO",
       " WHERE ID_CTE_CARTA_FRETE_EMISSAO = :OLD_ID_CTE_CARTA_FRETE_EMISSAO"});
  qryImpressaocartaFrete->SetCachedUpdates(true);
  qryImpressaocartaFrete->SetUpdateObject(updImpressaoCartaFrete);
  qryImpressaocartaFrete->AfterInsert = [](data::TDataSet& q) {
    q.FieldByName("USUARIO")->SetAsString(UsuarioAtual());
    q.FieldByName("DATA")->SetAsDateTime(DataServidor());
  };
  qryImpressaocartaFrete->AfterPost = [this](data::TDataSet&) {
    qryImpressaocartaFrete->ApplyUpdates();
    qryImpressaocartaFrete->CommitUpdates();
  };

  btnDesfazerFaturamentoCTe = new TSpeedButton(this);
  btnDesfazerFaturamentoCTe->SetName("btnDesfazerFaturamentoCTe");
  btnDesfazerFaturamentoCTe->SetParent(pnlAverbacaoViagem);
  btnDesfazerFaturamentoCTe->SetCaption("Desfazer Manifestação");
  btnDesfazerFaturamentoCTe->SetBounds(118, 3, 140, 24);
  btnDesfazerFaturamentoCTe->OnClick = [this](TObject* s) { btnDesfazerFaturamentoCTeClick(s); };

  // The print-only panel's receipt button runs the same receipts.
  for (TSpeedButton* b : {btnComprovante, btnComprovantePy}) {
    Disponibiliza(b);
    b->OnClick = [this](TObject* s) { btnComprovanteClick(s); };
  }
}

// ------------------------------------------------------------------ freight letters

void TF_eDoc::imprimeCartaFrete(bool p_imprimir) {
  LimpaClausulaIn(5);
  LimpaClausulaIn(6);
  habilitarBotoes(false, false);
  try {
    data::TQuery* selecao = selecionarCTe();
    if (selecao->IsEmpty()) {
      MessageDlg("Nenhum Documento Selecionado para ser Impresso!", mtWarning, {mbOK});
      habilitarBotoes(true, false);
      return;
    }
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
      if (Campo(*selecao, "SITUACAO") != "A" &&
          selecao->FieldByName("FORMA_EMISSAO")->AsInteger() == 1) {
        MessageDlg("O CT-e " + Campo(*selecao, "NUMERO_DOCUMENTO") +
                       " Não esta com situação Autorizada! Por favor Verifique.",
                   mtWarning, {mbOK});
        continue;
      }
      const double idCte = selecao->FieldByName("ID_CTE")->AsFloat();
      InsereClausulaIn(CartaImpressa(idCte) ? 5 : 6, rtl::Variant(idCte));
    }
    selecao->First();
    Q_CartaFreteImpressa->Close();
    Q_CartaFreteImpressa->Open();
    Q_CartaFrete->Close();
    Q_CartaFrete->Open();
    if (!Q_CartaFrete->IsEmpty()) {
      print::TDataSetPipeline ppBDECartaFrete(*Q_CartaFrete);
      std::unique_ptr<print::TReport> ppCartaFrete =
          RelatorioCartaFrete(ppBDECartaFrete, false, saidas::ArquivoLogotipo("zelta_logotipo_carta_frete.img"));
      // Only letters that reached a printer count as emitted; a preview records nothing.
      const std::vector<double> novas = Cartas(*Q_CartaFrete);
      ppCartaFrete->AfterPrint = [this, novas] {
        for (double carta : novas) registrarEmissaoCartaFrete(carta);
      };
      saidas::Emite(*ppCartaFrete, !p_imprimir, impressoraSelecionada());
    }
    if (!Q_CartaFreteImpressa->IsEmpty()) reimprimirCartaFrete(p_imprimir);
  } catch (...) {
    habilitarBotoes(true, false);
    throw;
  }
  habilitarBotoes(true, false);
}

void TF_eDoc::registrarEmissaoCartaFrete(double sequencialCartaFrete) {
  if (!qryImpressaocartaFrete->Active()) {
    qryImpressaocartaFrete->ParamByName("SEQUENCIAL_CARTA_FRETE")->SetAsFloat(sequencialCartaFrete);
    qryImpressaocartaFrete->Open();
  }
  const std::int64_t id = ProximoSequencial("ZELTA_FIS.SQ_CTE_CARTA_FRETE_EMISSAO");
  qryImpressaocartaFrete->Insert();
  qryImpressaocartaFrete->FieldByName("ID_CTE_CARTA_FRETE_EMISSAO")->SetAsInteger(id);
  qryImpressaocartaFrete->FieldByName("ID_CTE_CARTA_FRETE")->SetAsFloat(sequencialCartaFrete);
  qryImpressaocartaFrete->Post();
}

void TF_eDoc::reimprimirCartaFrete(bool p_imprimir) {
  const rtl::Variant direito =
      BuscaValor("ZELTA_FIS.PARAMETROS_USUARIO_2VIA", "USUARIO", "USUARIO",
                 rtl::Variant(rtl::Trim(UsuarioAtual())));
  bool rascunho = true;
  if (!direito.IsNull()) {
    std::string lista;
    for (Q_CartaFreteImpressa->First(); !Q_CartaFreteImpressa->Eof(); Q_CartaFreteImpressa->Next()) {
      if (!lista.empty()) lista += ", ";
      lista += rtl::FormatFloat("#0",
                                Q_CartaFreteImpressa->FieldByName("NUMERO_CARTA_FRETE")->AsFloat());
    }
    Q_CartaFreteImpressa->First();
    if (MessageDlgCheck("Carta Frete  Nº [" + lista + "] já impressa.\r\nDeseja reimprimir?",
                        mtConfirmation, {mbYes, mbNo}, "Modo Rascunho.", rascunho) != mrYes)
      return;
  }
  print::TDataSetPipeline ppBDECartaFrete(*Q_CartaFreteImpressa);
  std::unique_ptr<print::TReport> ppCartaFrete =
      RelatorioCartaFrete(ppBDECartaFrete, rascunho, saidas::ArquivoLogotipo("zelta_logotipo_carta_frete.img"));
  if (!rascunho) {
    const std::vector<double> reimpressas = Cartas(*Q_CartaFreteImpressa);
    ppCartaFrete->AfterPrint = [this, reimpressas] {
      for (double carta : reimpressas) registrarEmissaoCartaFrete(carta);
    };
  }
  saidas::Emite(*ppCartaFrete, !p_imprimir, impressoraSelecionada());
}

void TF_eDoc::imprimirCartaFreteImpressa(bool p_imprimir) {
  print::TDataSetPipeline ppBDECartaFrete(*Q_CartaFreteImpressa);
  std::unique_ptr<print::TReport> ppCartaFrete =
      RelatorioCartaFrete(ppBDECartaFrete, true, saidas::ArquivoLogotipo("zelta_logotipo_carta_frete.img"));
  saidas::Emite(*ppCartaFrete, !p_imprimir, impressoraSelecionada());
}

void TF_eDoc::geraNotaEntradaCartaFrete() {
  auto gera = [](double idCte) {
    data::TQuery q(&Database1());
    q.SetSQLText("BEGIN ZELTA_FIS.PKG_CTE.GERAR_NOTA_ENTRADA_CARTA_FRETE(:ID_CTE); END;");
    q.ParamByName("ID_CTE")->SetAsFloat(idCte);
    q.ExecSQL();
  };
  if (TemLinhas(Q_CartaFrete))
    for (Q_CartaFrete->First(); !Q_CartaFrete->Eof(); Q_CartaFrete->Next())
      gera(Q_CartaFrete->FieldByName("ID_CTE")->AsFloat());
  if (TemLinhas(Q_CartaFreteImpressa))
    for (Q_CartaFreteImpressa->First(); !Q_CartaFreteImpressa->Eof();
         Q_CartaFreteImpressa->Next())
      if (BuscaValor("ZELTA_MAT.NOTA_ENTRADA", "SEQUENCIAL_NOTA_ENTRADA", "SEQUENCIAL_CARTA_FRETE",
                     Q_CartaFreteImpressa->FieldByName("SEQUENCIAL_CARTA_FRETE")->Value())
              .IsNull())
        gera(Q_CartaFreteImpressa->FieldByName("ID_CTE")->AsFloat());
}

// ------------------------------------------------------------------ undo of CT-e billing

void TF_eDoc::btnDesfazerFaturamentoCTeClick(TObject*) {
  ValidaPermissaoCTe();
  data::TQuery* selecao = selecionarCTe();
  if (!verificaSelecaoFaturamento(selecao)) return;
  if (MessageDlg("Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?", mtConfirmation,
                 {mbYes, mbNo}) != mrYes)
    return;
  habilitarBotoes(false, false);
  const std::vector<double> processados = IdsSelecao(*selecao, "ID_CTE");
  data::TQuery* lista = queryDocumentosAtiva();
  try {
    for (lista->First(); !lista->Eof(); lista->Next())
      if (lista->FieldByName("SEL")->AsInteger() == 1)
        desfaturarCTe(Q_Viagem->FieldByName("ID_CTE_VIAGEM")->AsFloat(),
                      lista->FieldByName("ID_CTE")->AsFloat());
  } catch (...) {
    habilitarBotoes(true, false);
    reselecionarCTe(processados);
    throw;
  }
  MessageDlg("Processamento Concluído!", mtInformation, {mbOK});
  reselecionarDocumentos(processados);
  habilitarBotoes(true, false);
}

void TF_eDoc::desfaturarCTe(double idViagem, double idCte) {
  Q_VerificaFat_NFe_CTe->Close();
  Q_VerificaFat_NFe_CTe->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(vSequencialRomaneio);
  Q_VerificaFat_NFe_CTe->Open();
  const bool romaneio = !Q_VerificaFat_NFe_CTe->IsEmpty();
  Q_VerificaFat_NFe_CTe->Close();
  if (romaneio)
    BlocoComCommit("ZELTA_FIS.PKG_CTE.DESFATURAR_CTE_ROMANEIO(0, :p_id_cte)",
                   {{"p_id_cte", rtl::Variant(idCte)}}, "Problemas ao desfazer o faturamento do CTe");
  else
    BlocoComCommit(
        "ZELTA_FIS.PKG_CTE.DESFATURAR_CTE(:p_id_viagem, :p_id_cte)",
        {{"p_id_viagem", rtl::Variant(idViagem)}, {"p_id_cte", rtl::Variant(idCte)}},
        "Problemas ao desfazer o faturamento do CTe");
}

// ------------------------------------------------------------------ expedition notice

void TF_eDoc::gerarNotificacaoArquivoExpedicao(const std::string& arquivo,
                                               const std::string& email, double codigoEmpresa,
                                               const std::string& /*numeroNota*/,
                                               const std::string& idNota) {
  data::TQuery modelo(&Database1());
  modelo.SetSQLText(
      "SELECT AT.MENSAGEM, AT.ASSUNTO, PN.REMETENTE_DEFAULT\n"
      "  FROM ZELTA_VEN.PARAMETROS P\n"
      "  JOIN ZELTA.AUTO_TEXTO AT ON AT.ID_AUTO_TEXTO = P.ID_AUTO_TEXTO_EXPED_FAT_EMAIL\n"
      "  JOIN ZELTA.PROCESSO_NOTIFICACAO PN\n"
      "    ON PN.ID_PROCESSO_NOTIFICACAO = AT.ID_PROCESSO_NOTIFICACAO\n"
      " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND AT.ID_PROCESSO_NOTIFICACAO = 7");
  modelo.ParamByName("CODIGO_EMPRESA")->SetAsFloat(codigoEmpresa);
  modelo.Open();
  vExisteAutoTexto = !modelo.IsEmpty();
  if (!vExisteAutoTexto) {
    exibirLog(
        "Não foi possível enviar o arquivo da Expedição por E-mail, porque o Auto Texto não foi "
        "configurado! Por favor, verifique os Parâmetros Comerciais, aba Faturamento / Arquivo "
        "Expedição!",
        clRed);
    return;
  }
  std::string pedido;
  if (TemLinhas(Q_Romaneio)) {
    if (data::TField* f = Q_Romaneio->FindField("NUMERO_PEDIDO")) {
      pedido = f->AsString();
    } else {
      data::TQuery q(&Database1());
      q.SetSQLText(
          "SELECT P.NUMERO_PEDIDO FROM ZELTA_VEN.PEDIDO P\n"
          "  JOIN ZELTA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
          " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA");
      q.ParamByName("SEQUENCIAL_NOTA")->SetValue(Q_Romaneio->FieldByName("SEQUENCIAL_NOTA")->Value());
      q.Open();
      if (!q.IsEmpty()) pedido = Campo(q, "NUMERO_PEDIDO");
    }
  }
  auto troca = [&pedido](const std::string& texto) { return TrocaMarcador(texto, pedido); };
  const std::string mensagem = troca(Campo(modelo, "MENSAGEM"));
  const std::string assunto = troca(Campo(modelo, "ASSUNTO"));
  const std::string remetente = Campo(modelo, "REMETENTE_DEFAULT");

  data::TDatabase& db = Database1();
  const bool propria = !db.InTransaction();
  try {
    std::ifstream f(arquivo, std::ios::binary);
    if (!f) throw rtl::Exception("Arquivo " + arquivo + " não encontrado.");
    const rtl::Bytes conteudo((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (propria) db.StartTransaction();
    const std::int64_t id = ProximoSequencial("ZELTA.SQ_NOTIFICACAO");
    data::TQuery qryInserirNotificacoes(&db);
    qryInserirNotificacoes.SetSQLText(
        "INSERT INTO ZELTA.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO,\n"
        "       USUARIO_CRIACAO, TIPO, REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO,\n"
        "       TABELA, CHAVE, CODIGO_EMPRESA)\n"
        "VALUES (:ID, 7, SYSDATE, USER, 'E', :REMETENTE, :DESTINATARIO, :ASSUNTO, :MENSAGEM, 0,\n"
        "        'ZELTA_NFE.NOTA_FISCAL', :CHAVE, :EMPRESA)");
    qryInserirNotificacoes.ParamByName("ID")->SetAsInteger(id);
    qryInserirNotificacoes.ParamByName("REMETENTE")->SetAsString(remetente);
    qryInserirNotificacoes.ParamByName("DESTINATARIO")->SetAsString(email);
    qryInserirNotificacoes.ParamByName("ASSUNTO")->SetAsString(assunto);
    qryInserirNotificacoes.ParamByName("MENSAGEM")->SetAsString(mensagem);
    qryInserirNotificacoes.ParamByName("CHAVE")->SetAsString(idNota);
    qryInserirNotificacoes.ParamByName("EMPRESA")->SetAsFloat(codigoEmpresa);
    qryInserirNotificacoes.ExecSQL();
    data::TQuery qryInserirAnexoNotificacao(&db);
    qryInserirAnexoNotificacao.SetSQLText(
        "INSERT INTO ZELTA.NOTIFICACAO_ANEXO (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, ANEXO,\n"
        "       NOME_ARQUIVO)\n"
        "VALUES (ZELTA.SQ_NOTIFICACAO_ANEXO.NEXTVAL, :ID, :ANEXO, :NOME)");
    qryInserirAnexoNotificacao.ParamByName("ID")->SetAsInteger(id);
    qryInserirAnexoNotificacao.ParamByName("ANEXO")->SetAsBlob(conteudo);
    qryInserirAnexoNotificacao.ParamByName("NOME")->SetAsString(
        std::filesystem::path(arquivo).filename().string());
    qryInserirAnexoNotificacao.ExecSQL();
    // The notice and its attachment go together: a notice without its file is never sent.
    if (propria) db.Commit();
  } catch (const std::exception& e) {
    if (propria && db.InTransaction()) db.Rollback();
    exibirLog(
        "ocorreu um erro e não foi possível gerar na Notificação o Layout da Expedição Verifique: " +
            std::string(e.what()),
        clRed);
  }
}
