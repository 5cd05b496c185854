#pragma once
// Demo CT-e of the demo company as its own carrier: a freight bill with its parties, taxes,
// documents carried, cargo, insurance, vehicle and driver, and the trips that group them.
#include <cstdint>
#include <string>

#include "platform/data/DBTables.h"

namespace hostdb {

struct TCTeDemo {
  int Empresa = 1;
  int Numero = 1;
  std::string Situacao = "D";
  int Fechado = 1;
  int TipoCTe = 0;  // 0 normal, 1 complement, 2 annulment, 3 substitute
  int TipoServico = 0;
  int Papel = 0;  // the payer's role, 0 sender ... 4 another payer
  std::string Cst = "00";
  std::string UfInicio = "RS";
  double AliquotaUfFim = 0;
  bool Manual = false;  // a category typed from paper
  int Veiculos = 1;
  int Motoristas = 1;
  bool Seguro = true;  // insurance by the issuer with the demo insurer
  std::string EmailPagador = "frete@distribuidora.com.br";
  std::string CnpjEmitente = "87412356000110";
  std::int64_t Substituido = 0;  // the CT-e a substitute replaces
  std::int64_t Romaneio = 0;
  // Days before the session's today, at half past nine; below zero the fixed day of the
  // layouts' golden files (15/03/2024).
  int DiasAtras = -1;
};

// The demo insurer's endorsement-service password, kept scrambled in its row.
inline constexpr const char* kSenhaAverbacaoDemo = "segredo-demo";

// The CT-e's id. Its entities and the demo insurer are made on first use.
std::int64_t CriaCTeDemo(data::TDatabase& db, const TCTeDemo& c);
// A trip of the emitter with that tax number holding the CT-e through trip orders; the id.
std::int64_t CriaViagemDemo(data::TDatabase& db, const std::string& cnpjEmitente,
                            std::initializer_list<std::int64_t> ctes);
// The access key of a demo CT-e number (with its check digit), issued in that year and month
// ("YYMM").
std::string ChaveCTeDemo(int numero, const std::string& cnpj = "87412356000110",
                         const std::string& anoMes = "2403");

// The CT-e road of the demo: company 1 as its own carrier, with CT-e of the day in typing,
// ready for "Envia" on the manager window's CT-e tab (numbers from the README's demo table).
void CriaCTesDemo(data::TDatabase& db);

}  // namespace hostdb
