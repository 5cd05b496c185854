#include "hostdb/demo/inbound/DemoDivergenciaXml.h"

#include <string>

#include "hostdb/demo/inbound/DemoNotasEntrada.h"
#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandInsNFe.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"

namespace hostdb {

void CriaDivergenciaXmlDemo(data::TDatabase& db) {
  const std::pair<const char*, const char*> codigos[] = {
      {"217", "Rejeição: NF-e não consta na base de dados da SEFAZ"},
      {"101", "Cancelamento de NF-e homologado"},
      {"302", "Uso Denegado: Irregularidade fiscal do destinatário"},
  };
  for (const auto& [codigo, descricao] : codigos)
    Exec(db,
         "INSERT INTO ZELTA_MAT.DIVERGENCIAS_SEFAZ (CODIGO_RETORNO_SEFAZ, DESCRICAO_SEFAZ)"
         " VALUES (:C, :D)",
         {{"C", std::string(codigo)}, {"D", std::string(descricao)}});
  const std::string fornecedor = CnpjComDigitos("112223330001");
  const rtl::TDateTime emissao = rtl::DateOf(db.Now()) - 3;
  struct TLinha {
    std::int64_t numero;
    const char* codigo;
    int empresa;
    int diasAtras;
  };
  // Two of company 1 today, one of the day before, one of another company today.
  const rtl::Variant outra =
      Scalar(db, "SELECT MIN(CODIGO_EMPRESA) FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA <> 1");
  const int outraEmpresa = outra.IsNull() ? 2 : static_cast<int>(outra.AsInteger());
  const TLinha linhas[] = {{69801, "217", 1, 0},
                           {69802, "101", 1, 0},
                           {69803, "302", 1, 1},
                           {69804, "217", outraEmpresa, 0}};
  std::int64_t id = kDivergenciaXmlDemo;
  for (const TLinha& l : linhas)
    Exec(db,
         "INSERT INTO ZELTA_MAT.DIVERGENCIA_XML (ID_DIVERGENCIA_XML, DATA_IMPORTACAO,"
         " USUARIO_IMPORTACAO, CHAVE_NFE, CODIGO_RETORNO_SEFAZ, CODIGO_EMPRESA)"
         " VALUES (:I, TRUNC(SYSDATE) - :A, 'MSILVA', :K, :C, :E)",
         {{"I", id++},
          {"A", l.diasAtras},
          {"K", ChaveAcessoNFe("RS", emissao, fornecedor, "1", l.numero, "31998001")},
          {"C", std::string(l.codigo)},
          {"E", l.empresa}});
}

}  // namespace hostdb
