#pragma once
// Which header and document fields of a receivable title may change when its detail window
// opens: by the title's origin, whether it is new, the clerk's right to alter titles, the
// company's default collection species and the configuration. The window applies the result
// to its controls; the lock of an approved manual title and its unlock reuse two of the rows.
#include <array>
#include <cstddef>
#include <string>

enum class TCampoTitulo {
  Numero,
  Cliente,
  Empenho,
  ObjetoCusto,
  Agente,
  Especie,
  Empresa,
  EspecieCobranca,
  Banco,
  Valor,
  Moeda,
  Mora,
  Multa,
  Desconto,
  Despesas,
  Datas,
  Total
};
enum class TBotaoTitulo {
  Banco,
  EspecieCobranca,
  Empresa,
  Especie,
  Agente,
  Cliente,
  Empenho,
  Moeda,
  ObjetoCusto,
  Total
};
// Mantem: the rule leaves the control as it is.
enum class TEstadoCampo : char { Mantem, Editavel, Bloqueado };

struct TEdicaoTitulo {
  std::array<TEstadoCampo, static_cast<std::size_t>(TCampoTitulo::Total)> campos{};
  std::array<TEstadoCampo, static_cast<std::size_t>(TBotaoTitulo::Total)> botoes{};
  TEstadoCampo& operator[](TCampoTitulo c) { return campos[static_cast<std::size_t>(c)]; }
  TEstadoCampo& operator[](TBotaoTitulo b) { return botoes[static_cast<std::size_t>(b)]; }
  TEstadoCampo operator[](TCampoTitulo c) const { return campos[static_cast<std::size_t>(c)]; }
  TEstadoCampo operator[](TBotaoTitulo b) const { return botoes[static_cast<std::size_t>(b)]; }
};

struct TSituacaoTitulo {
  bool inserindo = false;
  bool consulta = false;        // the list opened the title for consult
  std::string origem;           // ORIGEM
  bool alterarTitulo = false;   // the clerk's alterar_titulo is "1"
  bool replicacao = false;      // utiliza_replicacao_dados is 1
  bool notaSaidaExiste = false; // the billed-invoice note window exists
  bool especieCobrancaEmpresa = false;  // the company has a default collection species
  bool integrado = false;       // both Data_Integracao and Numero_Recno_Dataflex are filled
  bool adiantamentoFornecedor = false;  // the list holds a supplier advance (client fixed)
};

TEdicaoTitulo RegrasEdicaoTitulo(const TSituacaoTitulo& s);
// The row of a new title: what the lock rule's "unlock" gives.
TEdicaoTitulo EdicaoTituloNovo(bool adiantamentoFornecedor);
// The row of a billing title: what the lock rule's "lock" gives.
TEdicaoTitulo EdicaoTituloFaturamento(const TSituacaoTitulo& s);
