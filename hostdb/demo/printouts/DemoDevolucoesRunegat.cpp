#include "hostdb/demo/printouts/DemoDevolucoesRunegat.h"

#include "hostdb/standins/Sql.h"

namespace hostdb {

void SuframaDevolucaoDemo(data::TDatabase& db, const TDevolucaoCriada& d,
                          const std::string& suframa, rtl::TDateTime validade) {
  Exec(db,
       "UPDATE ZELTA_FIN.CLIENTE SET SUFRAMA = :S, DATA_VALIDADE_SUFRAMA = :V"
       " WHERE CODIGO_CLIENTE IN (SELECT NS.CODIGO_CLIENTE"
       "   FROM ZELTA_MAT.NOTA_SAIDA NS, ZELTA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN"
       "  WHERE NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA"
       "    AND DCN.ID_DEVOLUCAO_CLIENTE = :D)",
       {{"S", suframa}, {"V", validade}, {"D", d.Id}});
}

void NaturezaReversaDevolucaoDemo(data::TDatabase& db) {
  Exec(db,
       "UPDATE ZELTA_MAT.NATUREZA_OPERACAO SET CODIGO_NATUREZA_REVERSA = 1202"
       " WHERE CODIGO_NATUREZA_OPERACAO = 5101");
  Exec(db,
       "UPDATE ZELTA_VEN.ITEM_GRUPO_ICMS SET CODIGO_NATUREZA_OPERACAO = 5101"
       " WHERE SEQUENCIAL_GRUPO_ICMS = 78");
}

std::vector<TDevolucaoCriada> CriaDevolucoesRunegatTormaxDemo(data::TDatabase& db) {
  std::vector<TDevolucaoCriada> r;
  TDevolucaoDemo suframa;
  suframa.Empresa = 7;
  suframa.NotaEntrada = 7201;
  suframa.Itens = ItensDevolucaoDemo(21);
  suframa.Referencias = {7831, 7832};
  suframa.Descontos = {{"PR", 2, 8.4}, {"SF", 7, 29.4}};
  suframa.Cliente = "Distribuidora Manaus Norte Ltda";
  r.push_back(CriaDevolucaoDemo(db, suframa));
  SuframaDevolucaoDemo(db, r.back(), "200123456", rtl::TDateTime(46022.0));  // 2025-12-31
  TDevolucaoDemo longa;
  longa.Empresa = 7;
  longa.NotaEntrada = 7202;
  longa.Itens = ItensDevolucaoDemo(16);
  longa.Referencias = {7833};
  longa.Observacoes =
      "DEVOLUCAO TOTAL: CARGA RECUSADA NA PORTARIA DO CLIENTE POR ATRASO NA ENTREGA";
  r.push_back(CriaDevolucaoDemo(db, longa));
  TDevolucaoDemo curta;
  curta.Empresa = 7;
  curta.NotaEntrada = 7203;
  curta.Itens = ItensDevolucaoDemo(12);
  curta.Referencias = {7834, 7835, 7836};
  curta.Descontos = {{"CO", 1.5, 3.6}};
  curta.Observacoes =
      "MERCADORIA DEVOLVIDA PARCIALMENTE: EMBALAGENS AMASSADAS NO DESCARREGAMENTO, CONFORME "
      "CANHOTO ASSINADO PELO MOTORISTA E FOTOS ANEXADAS AO PROCESSO DE DEVOLUCAO NUMERO 4471";
  r.push_back(CriaDevolucaoDemo(db, curta));
  NaturezaReversaDevolucaoDemo(db);
  return r;
}

}  // namespace hostdb
