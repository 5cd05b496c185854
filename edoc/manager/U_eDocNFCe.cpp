// TF_eDoc: what the consumer-invoice operations of point-of-sale coupons build on. The server
// connection from the company's parameters (the point-of-sale schema's or the shared
// session's), the service status and its parser, the contingency reasons, and the operation
// log on the caller's tape and in the coupon's log columns. Coupon SQL runs on the
// point-of-sale connection the caller hands over, never on the shared session.
#include <string>

#include "edoc/manager/RespostasManager.h"
#include "edoc/manager/U_eDoc.h"
#include "edoc/manager/VerificacoesEdoc.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Scrambler.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

data::TDatabase& PontoDeVenda(data::TDatabase* conexao) {
  if (!conexao) throw rtl::Exception("Conexão do ponto de venda não informada.");
  return *conexao;
}

}  // namespace

void TF_eDoc::setarParametrosEDocNFCe(int empresa, TTipoConexao tipoConexao,
                                      double Sequencial_PDV, TOrigemEnvio_Log Origem_Envio_log) {
  FtipoConexao = tipoConexao;
  data::TDataSet* q = nullptr;
  if (tipoConexao == TTipoConexao::tcDBE) {
    data::TDatabase& pdv = PontoDeVenda(ConexaoPDV);
    if (!Q_Parametros_NFCe_DBE)
      Q_Parametros_NFCe_DBE =
          Own<data::TQuery>(this, "Q_Parametros_NFCe_DBE", "TQuery", &pdv);
    Q_Parametros_NFCe_DBE->Close();
    Q_Parametros_NFCe_DBE->SetDatabase(&pdv);
    Q_Parametros_NFCe_DBE->SetSQLText(
        "SELECT P.EDOC_USUARIO, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_SENHA,\n"
        "       P.EDOC_SERIE_SCAN, P.EDOC_MOTIVOS_CONTINGENCIA, P.EDOC_DELIMITADOR,\n"
        "       P.VERSAO_XML_NFCE, P.VERSAO_XML, E.CGC, P.IMPRESSORAS_EDOC,\n"
        "       T.NFCE_IMPRESSORA, T.FORMA_IMPRESSAO, T.SERIE_NOTA, T.CONTINGENCIA_FORMA,\n"
        "       CASE WHEN NVL(T.TIPO_EMISSAO_CONTINGENCIA, 0) = 0 THEN 9\n"
        "            ELSE T.TIPO_EMISSAO_CONTINGENCIA END TIPO_EMISSAO_CONTINGENCIA,\n"
        "       NVL(T.CONTINGENCIA_MOTIVO,\n"
        "           'Contingência OFFLINE configurada automaticamente pelo sistema')\n"
        "           CONTINGENCIA_MOTIVO,\n"
        "       V.SERIE SERIE_NFE\n"
        "  FROM ZELTA_PDV.PARAMETROS P\n"
        "  JOIN ZELTA_PDV.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
        "  JOIN ZELTA_PDV.PDV T ON T.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
        "  LEFT JOIN ZELTA_PDV.PARAMETROS_VENDA V ON V.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
        " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "   AND (T.SEQUENCIAL_PDV = :SEQUENCIAL_PDV OR :SEQUENCIAL_PDV = 0)\n"
        " ORDER BY T.SEQUENCIAL_PDV");
    Q_Parametros_NFCe_DBE->ParamByName("CODIGO_EMPRESA")->SetAsInteger(empresa);
    Q_Parametros_NFCe_DBE->ParamByName("SEQUENCIAL_PDV")->SetAsFloat(Sequencial_PDV);
    Q_Parametros_NFCe_DBE->Open();
    q = Q_Parametros_NFCe_DBE;
  } else {
    AbreParametrosEmpresa(empresa);
    q = Q_Parametros;
  }
  if (q->IsEmpty()) return;
  q->First();
  // A setting blank after trimming is a setting missing; the others go as they are.
  auto valor = [q](const char* nome) {
    data::TField* f = q->FieldByName(nome);
    return f->IsNull() || rtl::Trim(f->AsString()).empty() ? rtl::Variant() : f->Value();
  };
  TParametrosManager p;
  p.Host = valor("EDOC_HOST");
  p.Porta = valor("EDOC_PORTA");
  p.Grupo = valor("EDOC_GRUPO");
  p.Usuario = valor("EDOC_USUARIO");
  // Kept scrambled by whoever can; the server gets it as typed, in the cookie only.
  const rtl::Variant senha = valor("EDOC_SENHA");
  if (!senha.IsNull()) {
    const std::string aberta = rtl::SecretFromStore(senha.AsString());
    if (!rtl::Trim(aberta).empty()) p.Senha = rtl::Variant(aberta);
  }
  p.Delimitador = valor("EDOC_DELIMITADOR");
  data::TField* cnpj = q->FindField(tipoConexao == TTipoConexao::tcDBE ? "CGC" : "CNPJ");
  Manager.Configura(p, ApenasDigitos(cnpj && !cnpj->IsNull() ? cnpj->AsString() : ""));
  fOrigemEnvioNota = Origem_Envio_log;
}

TStatusNFCe TF_eDoc::ConsultarStatusNFCe(TRichEdit* mmFita) {
  try {
    RegistrarLogNFCe("Consultando Status do Serviço...", mmFita, 0);
    const std::string resposta = Manager.Get(urlManager("/ManagerAPIWeb/nfce/status"));
    const TStatusNFCe status = ValidarStatusNFCe(resposta);
    RegistrarLogNFCe("   " + resposta, mmFita, 0);
    return status;
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw rtl::Exception(e.what());
  }
}

TStatusNFCe TF_eDoc::ConsultarStatusNFe(TRichEdit* mmFita) {
  try {
    const std::string resposta = Manager.Get(urlManager("/ManagerAPIWeb/nfe/status"));
    TStatusNFCe status;
    if (!verificarCertificadoVencido(resposta)) {
      validaException(resposta);
      status = ValidarStatusNFeParametros(resposta);
    }
    RegistrarLogNFCe("   " + resposta, mmFita, 0);
    return status;
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw rtl::Exception(e.what());
  }
}

void TF_eDoc::CarregarMotivosContingenciaNFCe(TComboBox* Combo) {
  if (!Q_Parametros_NFCe_DBE)
    throw rtl::Exception("Parâmetros do ponto de venda não configurados.");
  if (!Q_Parametros_NFCe_DBE->Active()) Q_Parametros_NFCe_DBE->Open();
  data::TField* f = Q_Parametros_NFCe_DBE->FieldByName("EDOC_MOTIVOS_CONTINGENCIA");
  for (const std::string& motivo : ItensPontoEVirgula(f->IsNull() ? "" : f->AsString()))
    Combo->Items()->Add(motivo);
  Combo->SetItemIndex(-1);
}

void TF_eDoc::RegistrarLogNFCe(const std::string& Ocorrencia, TRichEdit* mmFita, double idCupom) {
  const bool gravar = Ocorrencia == "Gravar";
  const bool doTerminal = fOrigemEnvioNota == TOrigemEnvio_Log::oePDV ||
                          fOrigemEnvioNota == TOrigemEnvio_Log::oeThreadEnvio;
  if ((doTerminal || gravar) && idCupom > 0) {
    try {
      data::TDatabase& pdv = PontoDeVenda(ConexaoPDV);
      data::TQuery q(&pdv);
      if (mmFita) {
        std::string texto = mmFita->Text();
        if (fOrigemEnvioNota == TOrigemEnvio_Log::oeGerenciadoreDOC && gravar) {
          // The manager adds its tape to what the sale already logged.
          data::TQuery anterior(&pdv);
          anterior.SetSQLText(
              "SELECT LOG_OPERACAO_VENDA FROM ZELTA_PDV.CUPOM WHERE ID_CUPOM = :P_ID_CUPOM");
          anterior.ParamByName("P_ID_CUPOM")->SetAsFloat(idCupom);
          anterior.Open();
          data::TField* f = anterior.IsEmpty() ? nullptr : anterior.FieldByName("LOG_OPERACAO_VENDA");
          const std::string guardado = f && !f->IsNull() ? f->AsString() : std::string();
          // The tape's lines after the stored ones, in the tape's own line breaks.
          if (!guardado.empty()) texto = guardado + (guardado.back() == '\n' ? "" : "\n") + texto;
        }
        q.SetSQLText(
            "UPDATE ZELTA_PDV.CUPOM SET LOG_OPERACAO_VENDA = :P_DESCRICAO_LOG"
            " WHERE ID_CUPOM = :P_ID_CUPOM");
        q.ParamByName("P_DESCRICAO_LOG")->SetAsMemo(texto);
      } else {
        q.SetSQLText(
            "UPDATE ZELTA_PDV.CUPOM SET LOG_OPERACAO_ENVIO = :P_DESCRICAO_LOG"
            " WHERE ID_CUPOM = :P_ID_CUPOM");
        q.ParamByName("P_DESCRICAO_LOG")->SetAsString(Ocorrencia);
      }
      q.ParamByName("P_ID_CUPOM")->SetAsFloat(idCupom);
      q.ExecSQL();
    } catch (const rtl::EAbort&) {
      throw;
    } catch (const std::exception& e) {
      throw rtl::Exception(
          std::string("Ocorreu o seguinte erro ao tentar gerar o log no banco de dados: ") +
          e.what());
    }
  }
  if (mmFita && !gravar) mmFita->Lines()->Add("   " + Ocorrencia);
}
