#pragma once
// The title query of the slip window: the default text (titles with their invoices as the
// billing run and the receivables screens know them) and the standalone text the e-document
// windows use. Both end their inner WHERE with the two switchable criteria "CRITERIO-00"
// (titles under key 10 of ZELTA.CLAUSULA_IN) and "CRITERIO-01" (invoices under key 9); both
// take :OPCAO_VALOR (0 face value, 1 open value, 2 updated value due on :DATA_BASE).
#include <string>

const std::string& SqlBoletoLaser();
const std::string& SqlBoletoAvulso();
// The default text with the invoices of "CRITERIO-01" under key 0 (the billed invoices' slip
// dialog).
const std::string& SqlBoletoLaserNotas();
// The slip's parameter rows: sales parameters of a company (:codigo_empresa), financial
// parameters (:CODIGO_EMPRESA), the payee company (:EMPRESA, read as companies 3 and 4 for 1 and 2
// under METODO_E), and the agency of the default and correspondent accounts in one row
// (:SEQUENCIAL_CONTA_CORRENTE, :SEQ_CONTA_CORRESPONDENTE).
const std::string& SqlParametrosBoleto();
const std::string& SqlParametrosFinanceiroBoleto();
const std::string& SqlDadosCedente();
const std::string& SqlAgenciaBoleto();
