#pragma once
// A title with everything a printed slip shows: payee, payer, instructions and all four
// sections switched on.
#include "finance/slipengine/BltCobranca.h"
#include "tests/finance/slipengine/TituloExemplo.h"

inline void TituloBoleto(TBltTitulo& t, const std::string& banco) {
  PreencherTitulo(t, banco);
  t.Cedente.Nome = "Frigorífico Boa Carne Ltda";
  t.Cedente.RazaoSocial = "FRIGORIFICO BOA CARNE LTDA";
  t.Cedente.TipoInscricao = tiPessoaJuridica;
  t.Cedente.NumeroCPFCGC = "12345678000195";
  t.Cedente.Endereco.Rua = "Rodovia BR 163";
  t.Cedente.Endereco.Numero = "km 12";
  t.Cedente.Endereco.Bairro = "Distrito Industrial";
  t.Cedente.Endereco.Cidade = "Dourados";
  t.Cedente.Endereco.Estado = "MS";
  t.Cedente.Endereco.CEP = "79800000";
  t.Sacado.Nome = "Açougue São João";
  t.Sacado.TipoInscricao = tiPessoaJuridica;
  t.Sacado.NumeroCPFCGC = "11222333000181";
  t.Sacado.Endereco.Rua = "Rua das Flores";
  t.Sacado.Endereco.Numero = "100";
  t.Sacado.Endereco.Complemento = "Loja 2";
  t.Sacado.Endereco.Bairro = "Centro";
  t.Sacado.Endereco.Cidade = "Campo Grande";
  t.Sacado.Endereco.Estado = "MS";
  t.Sacado.Endereco.CEP = "79002000";
  t.NumeroDocumento = "000123/1";
  t.Instrucoes.Clear();
  t.Instrucoes.Add("Não receber após 30 dias do vencimento.");
  t.Instrucoes.Add("Multa de 2% após o vencimento.");
  t.ImprimeComprovanteEntrega = aSim;
  t.ImprimeFichaRegistro = tSim;
}
