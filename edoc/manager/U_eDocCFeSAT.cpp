// TF_eDoc: a point-of-sale coupon issued, issued again and cancelled as a CF-e through the
// terminal's SAT device. Each operation has a SAT object of its own, freed before it returns.
// Both windows share these: the device is reached over HTTP either way.
#include <memory>
#include <string>

#include "edoc/coupons/U_SAT.h"
#include "edoc/manager/U_eDoc.h"
#include "edoc/manager/VerificacoesEdoc.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

constexpr const char* kTraco = "----------------------------------------";

void Cor(TRichEdit* fita, TColor cor, bool negrito) {
  if (!fita) return;
  fita->SelAttributes().Color = cor;
  fita->SelAttributes().Style = negrito ? TFontStyles{fsBold} : TFontStyles{0};
}

std::string SituacaoCupom(data::TDatabase& pdv, double idCupom, const char* coluna = "SITUACAO") {
  data::TQuery q(&pdv);
  q.SetSQLText(std::string("SELECT ") + coluna +
               " FROM ZELTA_PDV.CUPOM WHERE ID_CUPOM = :P_ID_CUPOM");
  q.ParamByName("P_ID_CUPOM")->SetAsFloat(idCupom);
  q.Open();
  data::TField* f = q.IsEmpty() ? nullptr : q.Fields()[0];
  return f && !f->IsNull() ? f->AsString() : std::string();
}

}  // namespace

TRetornoManager TF_eDoc::EnviarCFeSAT(double id_Cupom, TRichEdit* mmFita,
                                      const TFormaEmissao& FormaEmissaoSelecionada,
                                      TTipoEnvioNFCe TipoEnvio) {
  auto log = [&](const std::string& linha) { RegistrarLogNFCe(linha, mmFita, id_Cupom); };
  TRetornoManager retorno;
  auto sat = std::make_unique<TSAT>(id_Cupom, FtipoConexao, ConexaoPDV);
  TNFCe cfe;
  cfe.id_NFCe = id_Cupom;
  cfe.TipoEnvio = TipoEnvio;
  auto termino = [&]() {
    Cor(mmFita, clBlack, false);
    log(" ");
    log("Término do Envio da CFe ao SAT");
    log(kTraco);
  };
  try {
    log("");
    log(kTraco);
    log("Início do Envio da CFe ao SAT");
    log(" ");
    data::TQuery cst900(&ConexaoPontoDeVenda(ConexaoPDV));
    cst900.SetSQLText(
        "SELECT MAX(T.ID_CUPOM) EXISTE FROM ZELTA_PDV.CUPOM_ITEM T"
        " WHERE T.ID_CUPOM = :P_ID_CUPOM AND T.ICMS_CST = '900'");
    cst900.ParamByName("P_ID_CUPOM")->SetAsFloat(id_Cupom);
    cst900.Open();
    const bool existeCST900 = !cst900.IsEmpty() && !cst900.FieldByName("EXISTE")->IsNull();
    bool processando = false;
    try {
      // Taken from typing in one statement: a second send of the same sale would issue a
      // second CF-e.
      tomarCupomParaEnvio(id_Cupom);
      processando = true;
      log("   Enviando arquivo...");
      sat->enviarCFESat(existeCST900, cfe, retorno, mmFita, Q_Parametros_NFCe_DBE);
      log("   Aguardando retorno do SAT...");
      log("   Processando retorno do SAT...");
      const std::string& s = retorno.situacao;
      if (s == "A") {
        Cor(mmFita, clGreen, true);
        log("   Autorizado o uso da CFe");
      } else if (FormaEmissaoSelecionada.codigo == 1 || (s != "R" && s != "C")) {
        Cor(mmFita, clRed, true);
        log("   " + retorno.descricaoRetorno);
      } else {
        Cor(mmFita, clGreen, true);
        log("   " + retorno.descricaoRetorno);
      }
      Cor(mmFita, clBlack, false);
    } catch (const rtl::EAbort&) {
      throw;
    } catch (const std::exception& e) {
      Cor(mmFita, clRed, true);
      retorno.descricaoRetorno = e.what();
      log("   " + retorno.descricaoRetorno);
      // The device never took it: back to typing, so a new send may go.
      if (processando && !sat->EnvioRespondido()) setarNFCeDigitacao(id_Cupom);
    }
  } catch (...) {
    termino();
    throw;
  }
  termino();
  return retorno;
}

bool TF_eDoc::ReenviarCFe(double idCupom, TRichEdit* mmFita,
                          const TFormaEmissao& FormaEmissaoSelecionada,
                          const std::string&, TTipoEnvioNFCe) {
  data::TDatabase& pdv = ConexaoPontoDeVenda(ConexaoPDV);
  const std::string situacao = SituacaoCupom(pdv, idCupom);
  TRetornoManager retorno;
  try {
    TSAT sat(idCupom, FtipoConexao, ConexaoPDV);
    sat.ConsultarCFeSAT(retorno);
  } catch (const TRegistroNaoEncontrado&) {
    retorno = TRetornoManager{};
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw rtl::Exception(e.what());
  }
  auto log = [&](const std::string& linha) { RegistrarLogNFCe(linha, mmFita, idCupom); };
  if (retorno.situacao == "A" || retorno.situacao == "C") {
    log("Atualização realizada!");
    log(retorno.descricaoRetorno);
    return true;
  }
  if (situacao == "P") setarNFCeDigitacao(idCupom);
  return EnviarCFeSAT(idCupom, mmFita, FormaEmissaoSelecionada, TTipoEnvioNFCe::TeCFE).situacao ==
         "A";
}

void TF_eDoc::CancelarCFe(double id_Cupom, const std::string& chave_Acesso,
                          const std::string& Justificativa, TRichEdit* mmFita,
                          const std::string& UserName, TTipoEnvioNFCe) {
  auto log = [&](const std::string& linha) { RegistrarLogNFCe(linha, mmFita, id_Cupom); };
  data::TDatabase& pdv = ConexaoPontoDeVenda(ConexaoPDV);
  std::unique_ptr<TSAT> sat = std::make_unique<TSAT>(id_Cupom, FtipoConexao, ConexaoPDV);
  log(kTraco);
  log("Cancelando CFe...");
  bool abortar = false;
  if (SituacaoCupom(pdv, id_Cupom) != "A") {
    MessageDlg(
        "Atenção! Somente é permitido cancelar um CFe-SAT na situação \"Autorizada\"!",
        mtWarning, {mbOK});
  } else {
    if (!pdv.InTransaction()) pdv.StartTransaction();
    auto desfaz = [&]() {
      if (pdv.InTransaction()) pdv.Rollback();
    };
    try {
      if (caixaFechadoAposCupom(id_Cupom))
        throw rtl::Exception("Fechamento de caixa já realizado.");
      atualizarCupomCancelado(rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", fDataServidor()),
                              Justificativa, UserName, id_Cupom);
      TRetornoManager retorno;
      sat->CancelarCFESAT(chave_Acesso, "Cancelamento da CFe.", retorno);
      // The coupon's log line goes after the rollback or commit, so it stays either way.
      if (retorno.situacao != "C") {
        desfaz();
        Cor(mmFita, clRed, true);
        log("   " + retorno.descricaoRetorno);
      } else {
        if (pdv.InTransaction()) pdv.Commit();
        Cor(mmFita, clGreen, true);
        log("   Evento Registrado e Vinculado a CFe!");
      }
    } catch (const rtl::EAbort&) {
      desfaz();
      throw;
    } catch (const std::exception& e) {
      desfaz();
      FalhaCancelamentoCupom(e.what(), mmFita, id_Cupom);
      abortar = true;
    }
  }
  Cor(mmFita, clBlack, false);
  log(kTraco);
  sat.reset();
  if (abortar) rtl::Abort();
}
