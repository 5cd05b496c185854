#pragma once
// Records of the traceability message: a manifest's orders, each with the boxes shipped and
// the slaughter rows behind their deboning batches. Members are listed in element order.
#include <cstdint>
#include <string>
#include <vector>

namespace safetrace {

struct loteDesossa {
  std::string inter;
  template <class V>
  void Membros(V&& v) const {
    v("inter", inter);
  }
};

struct entrada {
  int codigoArquivo = 1;
  std::string numeroPedido, dataAbate, loteAbate, sequencialAbateLote, sexo, idBanda;
  int qtdeDentes = 0;
  std::string acabamento, pesoCarcacaQuente, dataDesossa, loteDesossa, nomeQuarto,
      sifFrigorifico, razaosocialFrigorifico;
  std::int64_t cnpjFrigorifico = 0;
  std::string ufFrigorifico, municipioFrigorifico, nomePropriedade, razaoSocialPropriedade;
  std::int64_t cnpjPropriedade = 0;
  std::string ufPropriedade, nirfPropriedade, municipioPropriedade, latitudePropriedade,
      longitudePropriedade, CAR, codPropriedade, nfPropriedade, GTA, sifDesossa;

  template <class V>
  void Membros(V&& v) const {
    v("codigoArquivo", codigoArquivo), v("numeroPedido", numeroPedido), v("dataAbate", dataAbate),
        v("loteAbate", loteAbate), v("sequencialAbateLote", sequencialAbateLote), v("sexo", sexo),
        v("idBanda", idBanda), v("qtdeDentes", qtdeDentes), v("acabamento", acabamento),
        v("pesoCarcacaQuente", pesoCarcacaQuente), v("dataDesossa", dataDesossa),
        v("loteDesossa", loteDesossa), v("nomeQuarto", nomeQuarto),
        v("sifFrigorifico", sifFrigorifico), v("razaosocialFrigorifico", razaosocialFrigorifico),
        v("cnpjFrigorifico", cnpjFrigorifico), v("ufFrigorifico", ufFrigorifico),
        v("municipioFrigorifico", municipioFrigorifico), v("nomePropriedade", nomePropriedade),
        v("razaoSocialPropriedade", razaoSocialPropriedade),
        v("cnpjPropriedade", cnpjPropriedade), v("ufPropriedade", ufPropriedade),
        v("nirfPropriedade", nirfPropriedade), v("municipioPropriedade", municipioPropriedade),
        v("latitudePropriedade", latitudePropriedade),
        v("longitudePropriedade", longitudePropriedade), v("CAR", CAR),
        v("codPropriedade", codPropriedade), v("nfPropriedade", nfPropriedade), v("GTA", GTA),
        v("sifDesossa", sifDesossa);
  }
};

struct caixa {
  int codigoArquivo = 2;
  std::string numeroPedido;
  std::int64_t codigoProduto = 0;
  std::string nomeProduto, pesoLiquidoProduto, idCaixa, dataDesossa;
  safetrace::loteDesossa loteDesossa;
  std::string sifFrigorifico, numeroNota, palete;
  std::int64_t cnpjDestino = 0;

  template <class V>
  void Membros(V&& v) const {
    v("codigoArquivo", codigoArquivo), v("numeroPedido", numeroPedido),
        v("codigoProduto", codigoProduto), v("nomeProduto", nomeProduto),
        v("pesoLiquidoProduto", pesoLiquidoProduto), v("idCaixa", idCaixa),
        v("dataDesossa", dataDesossa), v("loteDesossa", loteDesossa),
        v("sifFrigorifico", sifFrigorifico), v("numeroNota", numeroNota), v("palete", palete),
        v("cnpjDestino", cnpjDestino);
  }
};

struct pedido {
  std::string tipoProteina, numeroPedido, emailRetorno, sifFrigorifico, siglaWebService;
  std::vector<entrada> entradas;
  std::vector<caixa> caixas;

  template <class V>
  void Membros(V&& v) const {
    v("tipoProteina", tipoProteina), v("numeroPedido", numeroPedido),
        v("emailRetorno", emailRetorno), v("sifFrigorifico", sifFrigorifico),
        v("siglaWebService", siglaWebService), v("entradas", entradas), v("caixas", caixas);
  }
};

struct romaneio {
  std::vector<pedido> pedidos;
  template <class V>
  void Membros(V&& v) const {
    v("pedidos", pedidos);
  }
};

inline const char* NomeClasse(const loteDesossa&) { return "loteDesossa"; }
inline const char* NomeClasse(const entrada&) { return "entrada"; }
inline const char* NomeClasse(const caixa&) { return "caixa"; }
inline const char* NomeClasse(const pedido&) { return "pedido"; }
inline const char* NomeClasse(const romaneio&) { return "romaneio"; }

}  // namespace safetrace
