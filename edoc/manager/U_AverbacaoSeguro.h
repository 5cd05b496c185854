#pragma once
// Cargo-insurance endorsement of a CT-e: reads the CT-e's insurance by its issuer and the
// insurer's web-service settings, sends the authorised XML (or the cancellation's) to the
// insurer and reads the answer. The insurer's password is a setting: it travels only in the
// request and is never logged or shown.
#include <string>

enum TTipoRetorno {
  trAverbado,
  trErroAverbacao,
  trTeste,
  trNaoUtilizaWebService,
  trNaoPossuiSeguradora
};

struct TEnvioAverbacao {
  bool utilizaWebService = false;
  std::string usuario, senha, codAtm;
  std::string xmlCte, xmlCteCancel;
  int retorno = -1;  // 1 web service, 0 none, -1 no insurance row
};

struct TXMLAverbacao {
  std::string XML, NumDoc, SerieDoc, FilialDoc, CNPJEmissor, DataAverbacao, HoraAverbacao,
      ProtocoloAverbacao, CodigoErro, ValorEnviado, ValorEsperado, Limite, DescCompletaErro;
  TTipoRetorno tipoRetorno = trErroAverbacao;
};

// Mode 0 declares the authorised CT-e, mode 1 its cancellation. Transport errors, faults and an
// answer that is no XML are raised.
void AverbaSeguroCTe(int modo, TXMLAverbacao& retorno, double id_cte);

TEnvioAverbacao buscarDadosAverbacao(double id_cte);
TXMLAverbacao lerRetornoAverbacao(const std::string& resposta);
