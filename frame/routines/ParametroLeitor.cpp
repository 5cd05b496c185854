#include "frame/routines/ParametroLeitor.h"

#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

const char* const kErroAberturaLeitor =
    "Problemas ao abrir conexão com o leitor de CodBar!\nVerifique as suas configurações no"
    " cadastro de parâmetros ou no botão \"Leitor\" desta Tela!";

std::unique_ptr<data::TQuery> ParametroLeitor() {
  auto q = std::make_unique<data::TQuery>(&Database1());
  q->SetSQLText(
      "SELECT TIPO_LEITOR, PORTA_LEITOR, BITS_SEGUNDOS_LEITOR, BITS_DADOS_LEITOR,"
      " BITS_PARADA_LEITOR, PARIDADE_LEITOR, CONTROLE_FLUXO_LEITOR"
      " FROM ZELTA_PCP.PARAMETRO_BALANCA WHERE CODIGO_EMPRESA = :codigo_empresa"
      " AND ESTACAO = :estacao");
  q->ParamByName("codigo_empresa")->SetValue(EmpresaAtual());
  q->ParamByName("estacao")->SetAsString(rtl::AnsiUpperCase(NomeEstacao()));
  q->Open();
  return q;
}

void AplicaParametroLeitor(TComPort& porta, data::TDataSet& q) {
  porta.SetPort(q.FieldByName("PORTA_LEITOR")->AsString());
  switch (q.FieldByName("BITS_SEGUNDOS_LEITOR")->AsInteger()) {
    case 2400:
      porta.SetBaudRate(br2400);
      break;
    case 4800:
      porta.SetBaudRate(br4800);
      break;
    case 9600:
      porta.SetBaudRate(br9600);
      break;
    case 14400:
      porta.SetBaudRate(br14400);
      break;
    case 19200:
      porta.SetBaudRate(br19200);
      break;
    case 38400:
      porta.SetBaudRate(br38400);
      break;
    default:
      break;
  }
  const std::int64_t dados = q.FieldByName("BITS_DADOS_LEITOR")->AsInteger();
  if (dados >= 5 && dados <= 8) porta.SetDataBits(static_cast<TDataBits>(dados - 5));
  const double parada = q.FieldByName("BITS_PARADA_LEITOR")->AsFloat();
  porta.SetStopBits(parada == 1 ? sbOneStopBit : parada == 1.5 ? sbOne5StopBits : sbTwoStopBits);
  const std::string paridade = q.FieldByName("PARIDADE_LEITOR")->AsString();
  porta.SetParity(paridade == "Nenhum"  ? prNone
                  : paridade == "Par"   ? prEven
                  : paridade == "Ímpar" ? prOdd
                  : paridade == "Marca" ? prMark
                                        : prSpace);
  const std::string fluxo = q.FieldByName("CONTROLE_FLUXO_LEITOR")->AsString();
  if (fluxo == "Nenhum")
    porta.SetFlowControl(fcNone);
  else if (fluxo == "Hardware")
    porta.SetFlowControl(fcHardware);
  else if (fluxo == "Software")
    porta.SetFlowControl(fcSoftware);
}
