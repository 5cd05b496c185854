#pragma once
// One filled slip that the tests vary bank by bank.
#include "finance/slipengine/BltCobranca.h"
#include "platform/rtl/DateTime.h"

inline void PreencherTitulo(TBltTitulo& t, const std::string& banco) {
  TBltContaBancaria& c = t.Cedente.ContaBancaria;
  c.Banco.SetCodigo(banco);
  c.CodigoAgencia = "0057";
  c.DigitoAgencia = "1";
  c.PostoAgencia = "68";
  c.NumeroConta = "12345";
  c.DigitoConta = "7";
  c.TipoContrato = "12";
  c.NumeroContrato = "3456789";
  c.DigitoContrato = "0";
  t.Cedente.CodigoCedente = "1234567";
  t.Cedente.DigitoCodigoCedente = "8";
  t.Cedente.CodigoConvenio = "7654321";
  t.Cedente.CodigoEmpresaBanco = "87654321";
  t.Carteira = "09";
  t.NossoNumero = "12345678";
  t.DataDocumento = rtl::EncodeDate(2025, 3, 1);
  t.DataVencimento = rtl::EncodeDate(2025, 3, 15);
  t.ValorDocumento = 1234.56;
  t.Parcela = "1";
  t.DataJuliana = "0725";
}
