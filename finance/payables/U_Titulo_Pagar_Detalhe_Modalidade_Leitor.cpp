// The modality window's serial barcode reader: the port set from the workstation's parameters
// at every show, each scan put into the barcode edit of the row's paying bank, the set-up
// button and the lamps of the barcode pages.
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/ParametroLeitor.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using namespace modalidade_pagar;

namespace {

struct TLampada {
  const char* nome;
  int banco;
  int leiaute;
  TPagina pagina;
  const char* legenda;
};

constexpr TLampada kLampadas[] = {
    {"ComLed1", 237, lqPagfor, pgTerceiro, "lblCodBarBrd"},
    {"ComLed2", 399, lqQualquer, pgLiquidacao, "lblCodBarHSBC"},
    {"ComLed3", 1, lqQualquer, pgLiquidacao, "lblCodBarBrasil"},
    {"ComLed4", 356, lqQualquer, pgLiquidacao, "lblCodBarraReal"},
    {"ComLed5", 409, lqQualquer, pgLiquidacao, "lblCodBarraUnb"},
    {"ComLed6", 745, lqQualquer, pgLiquidacao, "lblCodBarraCtb"},
    {"ComLed7", 341, lqQualquer, pgLiquidacao, "lblCodBarraItau"},
    {"ComLed8", 33, lqQualquer, pgLiquidacao, "lblCodBarraSantander"},
    {"ComLed9", 237, lqCnab240, pgLiquidacao, "Label235"},
    {"ComLed10", 237, lqCnab240, pgContas, "Label263"},
    {"ComLed11", 33, lqQualquer, pgContas, "Label269"},
    {"ComLed12", 637, lqQualquer, pgLiquidacao, "lblSofisaLeitorCodBarraDesativado"},
    {"ComLed13", 41, lqQualquer, pgLiquidacao, "lblBanrisulLeitorCodBarraDesativado"},
    {"ComLed14", 422, lqQualquer, pgLiquidacao, "lblSafraLeitorCodBarraDesativado"},
    {"ComLedSicoob", 756, lqQualquer, pgLiquidacao, "LblCodBarSicoob"},
    {"ComLedCtoSicoob", 756, lqQualquer, pgContas, "LblCodBarCtoSicoob"},
};

// Banks whose bills page takes a scan of form "11".
bool ContasPorLeitor(int banco, const std::string& leiaute) {
  return banco == 33 || banco == 41 || (banco == 237 && leiaute == "CNAB 240") || banco == 637 ||
         banco == 756;
}

}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaLeitorCodBar() {
  ComPortLeitor = new TComPort(this);
  ComPortLeitor->SetName("ComPortLeitor");
  ComDataPacketLeitor = new TComDataPacket(this);
  ComDataPacketLeitor->SetName("ComDataPacketLeitor");
  ComDataPacketLeitor->SetComPort(ComPortLeitor);
  ComDataPacketLeitor->OnPacket = [this](TObject*, const std::string& p) {
    ComDataPacketLeitorPacket(p);
  };
  for (const TLampada& l : kLampadas) {
    TControlesBanco* b = Banco(l.banco, l.leiaute);
    if (!b || !b->pagina.count(l.pagina)) continue;
    TTabSheet* folha = b->pagina[l.pagina];
    auto* lampada = new TComLed(this);
    lampada->SetName(l.nome);
    lampada->SetParent(folha);
    lampada->SetBounds(8, 333, 14, 14);
    lampada->SetComPort(ComPortLeitor);
    const bool brd = std::string(l.legenda) == "lblCodBarBrd";
    TLabel* legenda = controles::Rotulo(this, folha, l.legenda,
                                        brd ? "Leitor CodBar desativado" : "Leitor CodBar", 28, 332,
                                        220);
    const std::size_t indice = lampadas.size();
    lampada->OnChange = [this, indice](TObject*, bool acesa) { LampadaLeitorChange(indice, acesa); };
    lampadas.push_back({lampada, legenda});
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LampadaLeitorChange(std::size_t lampada, bool acesa) {
  lampadas[lampada].legenda->SetCaption(acesa ? "Leitor CodBar ativado"
                                              : "Leitor CodBar desativado");
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraLeitorCodBar() {
  try {
    if (ComPortLeitor->Connected()) ComPortLeitor->Close();
    const std::unique_ptr<data::TQuery> q = ParametroLeitor();
    if (q->IsEmpty()) return;
    AplicaParametroLeitor(*ComPortLeitor, *q);
    ComDataPacketLeitor->StartString = "";
    ComDataPacketLeitor->StopString = "\r\n";
    ComPortLeitor->Open();
  } catch (const rtl::Exception&) {
    MessageDlg(kErroAberturaLeitor, mtError, {mbOK});
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ComDataPacketLeitorPacket(const std::string& pacote) {
  const std::string texto = rtl::Trim(pacote);
  if (!Linha().Active()) return;
  const int banco = static_cast<int>(Num("CODIGO_BANCO_MODALIDADE"));
  if (Txt("MODALIDADE_PAGAMENTO") == "11" && ContasPorLeitor(banco, leiaute_pagfor)) {
    TControlesBanco* b = BancoAtual();
    if (b && b->codBarContas) {
      b->codBarContas->SetText(texto);
      return;
    }
  }
  if (TControlesBoleto* c = BoletoAtual()) {
    c->codBar->SetText(texto);
    return;
  }
  MessageDlg("Atenção!\nInforme o Banco da Modalidade para Ler o Codbar!", mtError, {mbOK});
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_LeitorClick() {
  // The lamps tell the clerk how it went.
  try {
    if (ComPortLeitor->Connected()) ComPortLeitor->Close();
    ComPortLeitor->ShowSetupDialog();
    if (!ComPortLeitor->Connected()) ComPortLeitor->Open();
  } catch (const rtl::Exception&) {
  }
}
