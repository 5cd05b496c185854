// The modality window's serial barcode reader: the port set from the workstation's parameters
// at every show, each scan put into the barcode edit of the row's paying bank, the set-up
// button and the lamps of the barcode pages.
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "frame/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/U_ZELTA.h"
#include "frame/U_ZELTA_Arquivos.h"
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
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT PORTA_LEITOR, BITS_SEGUNDOS_LEITOR, BITS_DADOS_LEITOR, BITS_PARADA_LEITOR,"
        " PARIDADE_LEITOR, CONTROLE_FLUXO_LEITOR FROM ZELTA_PCP.PARAMETRO_BALANCA"
        " WHERE CODIGO_EMPRESA = :codigo_empresa AND ESTACAO = :estacao");
    q.ParamByName("codigo_empresa")->SetValue(EmpresaAtual());
    q.ParamByName("estacao")->SetAsString(rtl::AnsiUpperCase(NomeEstacao()));
    q.Open();
    if (q.IsEmpty()) return;
    ComPortLeitor->SetPort(q.FieldByName("PORTA_LEITOR")->AsString());
    switch (q.FieldByName("BITS_SEGUNDOS_LEITOR")->AsInteger()) {
      case 2400: ComPortLeitor->SetBaudRate(br2400); break;
      case 4800: ComPortLeitor->SetBaudRate(br4800); break;
      case 9600: ComPortLeitor->SetBaudRate(br9600); break;
      case 14400: ComPortLeitor->SetBaudRate(br14400); break;
      case 19200: ComPortLeitor->SetBaudRate(br19200); break;
      case 38400: ComPortLeitor->SetBaudRate(br38400); break;
      default: break;
    }
    const std::int64_t dados = q.FieldByName("BITS_DADOS_LEITOR")->AsInteger();
    if (dados >= 5 && dados <= 8) ComPortLeitor->SetDataBits(static_cast<TDataBits>(dados - 5));
    const double parada = q.FieldByName("BITS_PARADA_LEITOR")->AsFloat();
    ComPortLeitor->SetStopBits(parada == 1     ? sbOneStopBit
                               : parada == 1.5 ? sbOne5StopBits
                                               : sbTwoStopBits);
    const std::string paridade = q.FieldByName("PARIDADE_LEITOR")->AsString();
    ComPortLeitor->SetParity(paridade == "Nenhum"  ? prNone
                             : paridade == "Par"   ? prEven
                             : paridade == "Ímpar" ? prOdd
                             : paridade == "Marca" ? prMark
                                                   : prSpace);
    const std::string fluxo = q.FieldByName("CONTROLE_FLUXO_LEITOR")->AsString();
    if (fluxo == "Nenhum") ComPortLeitor->SetFlowControl(fcNone);
    else if (fluxo == "Hardware") ComPortLeitor->SetFlowControl(fcHardware);
    else if (fluxo == "Software") ComPortLeitor->SetFlowControl(fcSoftware);
    ComDataPacketLeitor->StartString = "";
    ComDataPacketLeitor->StopString = "\r\n";
    ComPortLeitor->Open();
  } catch (const rtl::Exception&) {
    MessageDlg("Problemas ao abrir conexão com o leitor de CodBar!\nVerifique as suas"
               " configurações no cadastro de parâmetros ou no botão \"Leitor\" desta Tela!",
               mtError, {mbOK});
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
