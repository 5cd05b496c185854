#include "hostdb/demo/printouts/DemoCertificados.h"

#include <cstdio>

#include "hostdb/demo/printouts/DemoNotasAvulsas.h"
#include "hostdb/standins/Sql.h"

namespace hostdb {

namespace {

std::vector<TItemAvulsoDemo> Itens(int primeiro, int n, const char* nome) {
  std::vector<TItemAvulsoDemo> itens;
  for (int i = 0; i < n; ++i) {
    char codigo[16], descricao[60];
    std::snprintf(codigo, sizeof codigo, "%d", primeiro + i);
    std::snprintf(descricao, sizeof descricao, "%s %02d", nome, i + 1);
    TItemAvulsoDemo item;
    item.Codigo = codigo;
    item.Descricao = descricao;
    item.Quantidade = 4;
    item.Peso = 96.5 + i;
    item.Unidade = "CX";
    itens.push_back(item);
  }
  return itens;
}

void Certifica(data::TDatabase& db, int primeiro, int n, int comestivel, const char* nome) {
  for (int i = 0; i < n; ++i) {
    char descricao[60];
    std::snprintf(descricao, sizeof descricao, "%s %02d", nome, i + 1);
    Exec(db,
         "UPDATE ZELTA_VEN.PRODUTO SET COMESTIVEL = :E, DESCRICAO_CERTIFICADO = :D,"
         " ESPECIE_VOLUME = 'CAIXA' WHERE CODIGO_PRODUTO = :C",
         {{"E", comestivel}, {"D", std::string(descricao)}, {"C", std::to_string(primeiro + i)}});
  }
}

}  // namespace

void CriaNotasCertificadoDemo(data::TDatabase& db) {
  const char* carne = "CARNE BOVINA RESFRIADA CORTE";
  const char* farinha = "FARINHA DE CARNE E OSSO LOTE";
  struct Nota {
    std::int64_t numero;
    int primeiro, itens, comestivel;
    const char* nome;
  } notas[] = {
      {2151, 9301, 15, 1, carne},  // more rows than most forms hold on a sheet
      {2152, 9301, 1, 1, carne},   // one item group
      {2153, 9351, 3, 0, farinha},
  };
  for (const Nota& d : notas) {
    TNotaAvulsaDemo n;
    n.Empresa = 2;
    n.Numero = d.numero;
    n.Situacao = "I";
    n.Itens = Itens(d.primeiro, d.itens, d.nome);
    CriaNotaAvulsaDemo(db, n);
    Certifica(db, d.primeiro, d.itens, d.comestivel, d.nome);
  }
  Exec(db,
       "UPDATE ZELTA_FIS.EMPRESA SET ESTABELECIMENTO_ORIGEM = 'UNIDADE HARMONIA'"
       " WHERE CODIGO_EMPRESA = 2 AND ESTABELECIMENTO_ORIGEM IS NULL");
}

}  // namespace hostdb
