#include "hostdb/demo/billing/DemoDocumentosFaturamento.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "hostdb/demo/billing/DemoNotas.h"
#include "hostdb/standins/Passwords.h"
#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Scrambler.h"
#include "platform/rtl/SysUtils.h"

namespace hostdb {

namespace {

// The branch's own, which its notes' keys and XML carry as the issuer's.
std::string Cnpj() {
  return CnpjEmpresaDemo(kEmpresaDocumentos);
}

std::string Chave(int numero, int forma, rtl::TDateTime emissao) {
  return ChaveNFeDemo(Cnpj(), numero, forma, emissao);
}

std::string Xml(const std::string& chave, int numero, const std::string& cliente,
                const std::string& emissao) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">\n"
         "<NFe><infNFe Id=\"NFe" +
         chave +
         "\" versao=\"4.00\">\n"
         "<ide><cUF>43</cUF><natOp>VENDA DE PRODUCAO DO ESTABELECIMENTO</natOp><mod>55</mod>"
         "<serie>1</serie><nNF>" +
         std::to_string(numero) + "</nNF><dhEmi>" + emissao +
         "</dhEmi><tpNF>1</tpNF><tpEmis>1</tpEmis><tpAmb>2</tpAmb></ide>\n"
         "<emit><CNPJ>" +
         Cnpj() +
         "</CNPJ><xNome>Frigorífico Vale do Taquari Ltda - Filial Estrela</xNome>"
         "<enderEmit><xLgr>Rua Júlio de Castilhos</xLgr><nro>100</nro><xBairro>Centro</xBairro>"
         "<xMun>Estrela</xMun><UF>RS</UF><CEP>95880000</CEP></enderEmit><IE>0960011129</IE>"
         "</emit>\n"
         "<dest><CNPJ>12345678000195</CNPJ><xNome>" +
         cliente +
         "</xNome><enderDest><xLgr>Rua das Flores</xLgr><nro>45</nro><xBairro>Centro"
         "</xBairro><xMun>Estrela</xMun><UF>RS</UF><CEP>95880000</CEP></enderDest></dest>\n"
         "<det nItem=\"1\"><prod><cProd>01</cProd><xProd>PRODUTO 01</xProd><NCM>02013000"
         "</NCM><CFOP>5101</CFOP><uCom>KG</uCom><qCom>10.0000</qCom><vUnCom>20.00</vUnCom>"
         "<vProd>200.00</vProd></prod><imposto><ICMS><ICMS00><orig>0</orig><CST>00</CST>"
         "<vBC>200.00</vBC><pICMS>12.00</pICMS><vICMS>24.00</vICMS></ICMS00></ICMS></imposto>"
         "</det>\n"
         "<total><ICMSTot><vBC>200.00</vBC><vICMS>24.00</vICMS><vProd>200.00</vProd>"
         "<vNF>200.00</vNF></ICMSTot></total>\n"
         "<transp><modFrete>0</modFrete></transp>\n"
         "</infNFe></NFe>\n"
         "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><chNFe>" +
         chave + "</chNFe><dhRecbto>" + emissao + "</dhRecbto><nProt>1432600000" +
         std::to_string(numero) +
         "</nProt><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt>"
         "</protNFe>\n"
         "</nfeProc>\n";
}

// The branch reports its trips to Trafegus (its console also holds PathFind and Apisul, the
// other platforms a clerk may choose in the parameters): the load with its MDF-e issued has
// the vehicle, driver and routes the trip-monitoring window checks before it sends.
void MonitoramentoViagens(data::TDatabase& db, int empresa, std::int64_t carga) {
  Exec(db,
       "UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_MONITORAMENTO_VIAGEM = 1, LAYOUT_INTEGRACAO = 'T',"
       " ID_API_CARGA_TRAFEGUS = 71, ID_API_CARGA_PATHFIND = 72, ID_API_APISUL = 73,"
       " CODIGO_PGR_PADRAO = 'PGR-VT01' WHERE CODIGO_EMPRESA = :E",
       {{"E", empresa}});
  struct Api {
    int id;
    const char* nome;
    const char* url;
    const char* recurso;
  };
  for (Api a : {Api{71, "TRAFEGUS", "https://trafegus.invalid/api", "Authenticate"},
                Api{72, "PATHFIND", "https://pathfind.invalid/api", "Authenticate"},
                Api{73, "APISUL", "https://apisul.invalid/api", "SMP"}}) {
    Exec(db,
         "INSERT INTO ZELTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA)"
         " VALUES (:I, :N, :U, 'valetaquari.estrela', :S)",
         {{"I", a.id}, {"N", a.nome}, {"U", a.url}, {"S", rtl::StoredSecret(RandomPassword())}});
    Exec(db,
         "INSERT INTO ZELTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API,"
         " NOME_RECURSO, STORED_PROCEDURE) VALUES (:R, :I, :N, '/login')",
         {{"R", a.id * 10}, {"I", a.id}, {"N", a.recurso}});
  }
  Exec(db,
       "UPDATE ZELTA_VEN.ROMANEIO SET UF_PLACA = 'RS', CODIGO_VEICULO ="
       " (SELECT MIN(CODIGO_EQUIPAMENTO) FROM ZELTA_FRO.EQUIPAMENTO WHERE NUMERO_PLACA = "
       "PLACA_VEICULO),"
       " CODIGO_MOTORISTA = 101 WHERE SEQUENCIAL_ROMANEIO = :R",
       {{"R", carga}});
  Exec(db,
       "UPDATE ZELTA_VEN.PEDIDO SET ROTA_MONITORAMENTO_ID = 'VT-ROTA-01',"
       " ROTA_MONITORAMENTO_POI = 'VT-POI-ESTRELA' WHERE SEQUENCIAL_ROMANEIO = :R",
       {{"R", carga}});
}

}  // namespace

void CriaDocumentosFaturamentoDemo(data::TDatabase& db) {
  const int empresa = kEmpresaDocumentos;
  CriaEmpresaDemo(db, empresa, "Frigorífico Vale do Taquari Ltda - Filial Estrela", "FRIG", 3000);
  Exec(db,
       "UPDATE ZELTA_VEN.PARAMETROS SET ATIVAR_CONTROLE_DT_FATURAMENTO = 1"
       " WHERE CODIGO_EMPRESA = :E",
       {{"E", empresa}});
  // The branch sends its e-documents through the plant's document-manager server, and its own
  // fleet, registered under the branch's CNPJ, issues its MDF-e in its name.
  Exec(db,
       "INSERT INTO ZELTA_NFE.PARAMETROS (CODIGO_EMPRESA, MENSAGEIRO, EDOC_HOST, EDOC_PORTA,"
       " EDOC_HTTPS, EDOC_GRUPO, EDOC_USUARIO, EDOC_SENHA, EDOC_DELIMITADOR,"
       " EDOC_MOTIVOS_CONTINGENCIA, IMPRESSORAS_EDOC)"
       " SELECT :E, MENSAGEIRO, EDOC_HOST, EDOC_PORTA, EDOC_HTTPS, EDOC_GRUPO, EDOC_USUARIO,"
       " EDOC_SENHA, EDOC_DELIMITADOR, EDOC_MOTIVOS_CONTINGENCIA, IMPRESSORAS_EDOC"
       " FROM ZELTA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = 1",
       {{"E", empresa}});
  const std::int64_t frota = NextVal(db, "ZELTA_VEN.SQ_ENTIDADE");
  Exec(db,
       "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_PESSOA, CPF_CNPJ,"
       " ATIVA) SELECT :I, :I, RAZAO_SOCIAL, 'J', CNPJ, 1 FROM ZELTA_FIS.EMPRESA"
       " WHERE CODIGO_EMPRESA = :E",
       {{"I", frota}, {"E", empresa}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ENDERECO,"
       " NUMERO, CIDADE, UF, CGC, INSCRICAO_ESTADUAL, TIPO_PESSOA, ID_ENTIDADE,"
       " GERAR_CONHECIMENTO_TRANSPORTE, GERA_MDFE_AUTOMATICO)"
       " SELECT 10, RAZAO_SOCIAL, 'Rua Júlio de Castilhos', '45', 'Estrela', 'RS', CNPJ,"
       " '0480012342', 'J', :I, 0, 1 FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E",
       {{"I", frota}, {"E", empresa}});
  const rtl::TDateTime hoje = rtl::DateOf(db.Now());
  const rtl::TDateTime dia = hoje - kDiasDocumentos;
  const std::int64_t cliente =
      Scalar(db, "SELECT MIN(CODIGO_CLIENTE) FROM ZELTA_FIN.CLIENTE").AsInteger();
  const std::string nomeCliente =
      Scalar(db, "SELECT RAZAO_SOCIAL FROM ZELTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :C",
             {{"C", cliente}})
          .AsString();
  const std::int64_t produto =
      Scalar(db, "SELECT MIN(SEQUENCIAL_PRODUTO) FROM ZELTA_VEN.PRODUTO").AsInteger();

  // Three loads: the first, of carrier 1 (it issues the MDF-e itself), with its MDF-e issued;
  // the second, of the branch's own fleet, waiting for it; the third with invoices still to
  // issue.
  const char* const observacoes[] = {"Carga com MDF-e emitido", "Carga aguardando o MDF-e",
                                     "Carga com notas a transmitir"};
  std::int64_t cargas[3];
  for (int l = 0; l < 3; ++l) {
    cargas[l] = NextVal(db, "ZELTA_VEN.SQ_ROMANEIO");
    Exec(db,
         "INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, DATA_SAIDA,"
         " SITUACAO, TRANSBORDO_CARGA, PLACA_VEICULO, NUMERO_LACRE, CODIGO_MODALIDADE_FRETE,"
         " LOCAL_EXPEDICAO, LIBERADO, EXPEDIDO, SEQUENCIAL_TRANSPORTADORA, OBSERVACOES,"
         " USUARIO_INCLUSAO, DATA_INCLUSAO)"
         " VALUES (:R, :E, :D, :D, 'A', 0, :P, :L, 0, 'L', 1, 1, :T, :O, 'RSOUZA', :D)",
         {{"R", cargas[l]},
          {"E", empresa},
          {"D", dia + (7 + l) / 24.0},
          {"P", l == 1 ? "IYQ7C35" : "IXT4B21"},
          {"L", "LC-" + std::to_string(901 + l)},
          // The load waiting for its MDF-e rides the branch's own fleet, which issues it.
          {"T", l == 1 ? 10 : 1},
          {"O", observacoes[l]}});
  }
  const std::int64_t mdfe = NextVal(db, "ZELTA_FIS.SQ_MDFE");
  Exec(db,
       "INSERT INTO ZELTA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO, SITUACAO,"
       " MODELO_CODIGO_DOCUMENTO, DATA_EMISSAO, NUMERO_MDFE, SERIE, FORMA_EMISSAO,"
       " TOTAL_VALOR_MERCADORIA_TRANSP, TOTAL_PESO_BRUTO_CARGA)"
       " VALUES (:M, :E, :R, 'A', '58', :D, 901, '1', 1, 400, 20)",
       {{"M", mdfe}, {"E", empresa}, {"R", cargas[0]}, {"D", dia + 0.5}});
  Exec(db, "UPDATE ZELTA_VEN.ROMANEIO SET ID_MDFE = :M WHERE SEQUENCIAL_ROMANEIO = :R",
       {{"M", mdfe}, {"R", cargas[0]}});
  CompletaMDFe(db, mdfe);
  Exec(db,
       "UPDATE ZELTA_FIS.MDFE SET NUMERO_PROTOCOLO = '158260000000901',"
       " DATA_AUTORIZACAO = DATA_EMISSAO WHERE ID_MDFE = :M",
       {{"M", mdfe}});

  // One billed order and invoice per situation the dashboard counts (NF-e situation, emission
  // form, invoice situation, days before the billing day, load).
  struct Nota {
    const char* nfe;
    int forma;
    const char* nota;
    int antes;
    int carga;
  };
  const Nota notas[] = {
      {"A", 1, "I", 0, 0},  // authorised
      {"C", 1, "C", 0, 0},  // cancelled
      {"G", 1, "R", 0, 2},  // denied
      {"A", 1, "I", 0, 1},  // authorised, a return to a supplier (below)
      {"D", 1, "G", 0, 2},  // in typing
      {"P", 1, "G", 0, 2},  // processing
      {"P", 2, "G", 0, 2},  // contingency of the day
      {"P", 3, "G", 2, 2},  // contingency of an earlier day
  };
  int n = 0;
  std::int64_t devolvida = 0;
  for (const Nota& nt : notas) {
    ++n;
    const std::int64_t pedido = NextVal(db, "ZELTA_VEN.SQ_PEDIDO");
    const std::int64_t nfe = NextVal(db, "ZELTA_NFE.SQ_NOTA_FISCAL");
    const std::int64_t nota = NextVal(db, "ZELTA_MAT.SQ_NOTA_SAIDA");
    if (n == 4) devolvida = nota;
    const int numero = 3000 + n;
    const rtl::TDateTime saida = dia - nt.antes + 0.6;
    Exec(db,
         "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
         " DATA_EMISSAO, CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_CATEGORIA_PEDIDO,"
         " SEQUENCIAL_ROMANEIO, ID_ESPECIE_COBRANCA, EXPEDIDO, CODIGO_MODALIDADE_FRETE,"
         " VALOR_TOTAL) VALUES (:P, :E, :N, :D, :C, 'F', 2, :R, 2, 1, 0, 200)",
         {{"P", pedido},
          {"E", empresa},
          {"N", numero},
          {"D", saida - 2},
          {"C", cliente},
          {"R", cargas[nt.carga]}});
    Exec(db,
         "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
         " SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_FATURAR, QUANTIDADE_EXPEDIDO,"
         " QUANTIDADE_PESO, MODO_EMBARQUE, EXPEDIDO, VALOR_UNITARIO, VALOR_TOTAL)"
         " VALUES (ZELTA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :P, :PROD, 10, 10, 10, 10, 'B', 1, 20, 200)",
         {{"P", pedido}, {"PROD", produto}});
    const bool comChave = std::string("ACG").find(nt.nfe[0]) != std::string::npos;
    const std::string chave = Chave(numero, nt.forma, saida);
    const std::string emissao = rtl::FormatDateTime("yyyy-mm-dd", saida) + "T14:24:00-03:00";
    Exec(db,
         "INSERT INTO ZELTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, FORMA_EMISSAO,"
         " CODIGO_EMPRESA, SEQUENCIAL_NOTA, ESPECIE, SERIE, NUMERO_DOCUMENTO, CHAVE_ACESSO,"
         " ARQUIVO_NFE) VALUES (:I, :S, :F, :E, :NS, 'NF', '1', :N, :C, :X)",
         {{"I", nfe},
          {"S", std::string(nt.nfe)},
          {"F", nt.forma},
          {"E", empresa},
          {"NS", nota},
          {"N", numero},
          {"C", comChave ? rtl::Variant(chave) : rtl::Variant()},
          {"X",
           comChave ? rtl::Variant(Xml(chave, numero, nomeCliente, emissao)) : rtl::Variant()}});
    Exec(db,
         "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
         " SITUACAO, SEQUENCIAL_PEDIDO, ID_NOTA_FISCAL, CODIGO_CLIENTE,"
         " SEQUENCIAL_CATEGORIA_PEDIDO, SEQUENCIAL_ROMANEIO, ESPECIE, SERIE, DATA_EMISSAO,"
         " DATA_SAIDA, VALOR_TOTAL, ORIGEM)"
         " VALUES (:I, :E, :N, :S, :P, :NFE, :C, 2, :R, 'NF', '1', :D, :D, 200, 'A')",
         {{"I", nota},
          {"E", empresa},
          {"N", numero},
          {"S", std::string(nt.nota)},
          {"P", pedido},
          {"NFE", nfe},
          {"C", cliente},
          {"R", cargas[nt.carga]},
          {"D", saida}});
    CompletaNotaDoPedidoDemo(db, nota);
  }
  Exec(db,
       "INSERT INTO ZELTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL)"
       " VALUES (501, 'Curtume Vale do Taquari Ltda')");
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_DEVOLUCAO (SEQUENCIAL_NOTA_DEVOLUCAO, SEQUENCIAL_NOTA_SAIDA,"
       " CODIGO_FORNECEDOR, DATA_DEVOLUCAO) VALUES (9001, :N, 501, :DATA)",
       {{"N", devolvida}, {"DATA", dia + 0.7}});
  MonitoramentoViagens(db, empresa, cargas[0]);
}

}  // namespace hostdb
