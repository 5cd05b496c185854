#pragma once
// The queries of the titles whose slips the bank-slip service registers: the slip query of one
// title (:TITULO_RECEBER, with :OPCAO_VALOR and :DATA_BASE as the slip window's), the
// observation of its account or bank (:SEQUENCIAL_CONTA_CORRENTE, :BANCO) and the request
// query of one title (:TITULO_RECEBER).
#include <string>

const std::string& SqlParametrosPlugBoleto();
const std::string& SqlObsBancoPlugBoleto();
const std::string& SqlSolicitaPlugBoleto();
