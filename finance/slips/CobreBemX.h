#pragma once
// Our stand-in of the bank-slip component (ProgID "CobreBemX.ContaCorrente"): an account
// object that takes the members the slip window sets, keeps what it receives, and prints each
// document through our own slip layout when told to. It never sends e-mail, whatever its
// e-mail members say.
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/Variant.h"

struct TRegistroCobreBemX {
  // Every member written, in order: the account's by their path, a document's as
  // "Documento[n]." + path (n from 1), an e-mail entry's as "Documento[n].EnderecosEmailSacado[m]."
  // + member; the SMTP password is kept as "****".
  std::vector<std::pair<std::string, rtl::Variant>> Membros;
  std::vector<std::string> Metodos;  // methods called, in order
  int Impressos = 0;                 // documents printed
  // The last value written to a member path (null when never written).
  rtl::Variant Valor(const std::string& membro) const;
  bool Escrito(const std::string& membro) const;
};

// What the object created last received.
TRegistroCobreBemX& RegistroCobreBemX();
// Registers the stand-in under its ProgID (done once by the slip window).
void RegistraCobreBemX();
// The length the component gives its nosso número (MascaraNossoNumero).
inline constexpr int kMascaraNossoNumeroCobreBemX = 10;
