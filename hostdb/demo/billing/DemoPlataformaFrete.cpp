#include "hostdb/demo/billing/DemoPlataformaFrete.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "hostdb/demo/billing/DemoNotas.h"
#include "hostdb/standins/EmissaoNotas.h"
#include "hostdb/standins/Passwords.h"
#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/Scrambler.h"
#include "platform/rtl/SysUtils.h"

namespace hostdb {

namespace {

constexpr int kEmpresa = kEmpresaMultiCTeDemo;
constexpr int kTransportadora = 963;
constexpr int kMotorista = 101;  // João Carlos Pereira, of the fleet's crews
constexpr int kSetor = 96301;
constexpr int kOperacao = 96301;
constexpr int kCategoriaEntrada = 96301;
constexpr int kContaContabil = 96301;
constexpr int kObjetoCusto = 96301;

std::string Escapa(const std::string& s) {
  std::string r;
  for (char c : s) {
    if (c == '&')
      r += "&amp;";
    else if (c == '<')
      r += "&lt;";
    else if (c == '>')
      r += "&gt;";
    else if (c == '"')
      r += "&quot;";
    else
      r += c;
  }
  return r;
}

std::string Numero2(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.2f", v);
  return b;
}

std::string Numero4(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.4f", v);
  return b;
}

std::string Campo(data::TQuery& q, const char* nome) {
  return q.FieldByName(nome)->Value().AsString();
}

// The authorised NF-e as the document manager kept it: the document of its records with the
// authority's protocol.
std::string XmlAutorizado(data::TDatabase& db, std::int64_t idNotaFiscal,
                          const std::string& protocolo) {
  data::TQuery n(&db);
  n.SetSQLText(
      "SELECT CHAVE_ACESSO, NUMERO_DOCUMENTO, SERIE, DATA_EMISSAO, NATUREZA_OPERACAO,"
      " EMIT_CPF_CNPJ, EMIT_RAZAO_SOCIAL, EMIT_NOME_FANTASIA, EMIT_ENDERECO, EMIT_NUMERO,"
      " EMIT_BAIRRO, EMIT_CODIGO_MUNICIPIO, EMIT_CIDADE, EMIT_UF, EMIT_CEP, EMIT_IE, EMIT_CRT,"
      " DEST_CPF_CNPJ, DEST_NOME, DEST_ENDERECO, DEST_NUMERO, DEST_BAIRRO, DEST_CODIGO_MUNICIPIO,"
      " DEST_CIDADE, DEST_UF, DEST_CEP, DEST_IE, VALOR_PRODUTOS, VALOR_TOTAL, PESO_LIQUIDO,"
      " PESO_BRUTO FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :I");
  n.ParamByName("I")->SetAsInteger(idNotaFiscal);
  n.Open();
  const std::string chave = Campo(n, "CHAVE_ACESSO");
  const rtl::TDateTime emissao = n.FieldByName("DATA_EMISSAO")->AsDateTime();
  const std::string dh = rtl::FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss", emissao) + "-03:00";
  std::string x =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc versao=\"4.00\""
      " xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe><infNFe versao=\"4.00\" Id=\"NFe" +
      chave + "\"><ide><cUF>43</cUF><cNF>" + chave.substr(35, 8) + "</cNF><natOp>" +
      Escapa(Campo(n, "NATUREZA_OPERACAO")) + "</natOp><mod>55</mod><serie>" + Campo(n, "SERIE") +
      "</serie><nNF>" + Campo(n, "NUMERO_DOCUMENTO") + "</nNF><dhEmi>" + dh +
      "</dhEmi><tpNF>1</tpNF><idDest>1</idDest><cMunFG>" + Campo(n, "EMIT_CODIGO_MUNICIPIO") +
      "</cMunFG><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>" + chave.substr(43) +
      "</cDV><tpAmb>2</tpAmb><finNFe>1</finNFe><indFinal>0</indFinal><indPres>9</indPres>"
      "<procEmi>0</procEmi><verProc>zelta</verProc></ide><emit><CNPJ>" +
      Campo(n, "EMIT_CPF_CNPJ") + "</CNPJ><xNome>" + Escapa(Campo(n, "EMIT_RAZAO_SOCIAL")) +
      "</xNome><enderEmit><xLgr>" + Escapa(Campo(n, "EMIT_ENDERECO")) + "</xLgr><nro>" +
      Escapa(Campo(n, "EMIT_NUMERO")) + "</nro><xBairro>" + Escapa(Campo(n, "EMIT_BAIRRO")) +
      "</xBairro><cMun>" + Campo(n, "EMIT_CODIGO_MUNICIPIO") + "</cMun><xMun>" +
      Escapa(Campo(n, "EMIT_CIDADE")) + "</xMun><UF>" + Campo(n, "EMIT_UF") + "</UF><CEP>" +
      Campo(n, "EMIT_CEP") + "</CEP></enderEmit><IE>" + Campo(n, "EMIT_IE") + "</IE><CRT>" +
      Campo(n, "EMIT_CRT") + "</CRT></emit><dest><CNPJ>" + Campo(n, "DEST_CPF_CNPJ") +
      "</CNPJ><xNome>" + Escapa(Campo(n, "DEST_NOME")) + "</xNome><enderDest><xLgr>" +
      Escapa(Campo(n, "DEST_ENDERECO")) + "</xLgr><nro>" + Escapa(Campo(n, "DEST_NUMERO")) +
      "</nro><xBairro>" + Escapa(Campo(n, "DEST_BAIRRO")) + "</xBairro><cMun>" +
      Campo(n, "DEST_CODIGO_MUNICIPIO") + "</cMun><xMun>" + Escapa(Campo(n, "DEST_CIDADE")) +
      "</xMun><UF>" + Campo(n, "DEST_UF") + "</UF><CEP>" + Campo(n, "DEST_CEP") +
      "</CEP></enderDest><indIEDest>1</indIEDest><IE>" + Campo(n, "DEST_IE") + "</IE></dest>";
  data::TQuery i(&db);
  i.SetSQLText(
      "SELECT NUMERO_ITEM, CODIGO_PRODUTO, DESCRICAO, NCM, CFOP, UNIDADE_MEDIDA, QUANTIDADE,"
      " VALOR_UNITARIO, VALOR_PRODUTO FROM ZELTA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL = :I"
      " ORDER BY NUMERO_ITEM");
  i.ParamByName("I")->SetAsInteger(idNotaFiscal);
  i.Open();
  for (; !i.Eof(); i.Next())
    x += "<det nItem=\"" + Campo(i, "NUMERO_ITEM") + "\"><prod><cProd>" +
         Escapa(Campo(i, "CODIGO_PRODUTO")) + "</cProd><cEAN>SEM GTIN</cEAN><xProd>" +
         Escapa(Campo(i, "DESCRICAO")) + "</xProd><NCM>" + Campo(i, "NCM") + "</NCM><CFOP>" +
         Campo(i, "CFOP") + "</CFOP><uCom>" + Campo(i, "UNIDADE_MEDIDA") + "</uCom><qCom>" +
         Numero4(i.FieldByName("QUANTIDADE")->AsFloat()) + "</qCom><vUnCom>" +
         Numero4(i.FieldByName("VALOR_UNITARIO")->AsFloat()) + "</vUnCom><vProd>" +
         Numero2(i.FieldByName("VALOR_PRODUTO")->AsFloat()) + "</vProd></prod></det>";
  x += "<total><ICMSTot><vProd>" + Numero2(n.FieldByName("VALOR_PRODUTOS")->AsFloat()) +
       "</vProd><vNF>" + Numero2(n.FieldByName("VALOR_TOTAL")->AsFloat()) +
       "</vNF></ICMSTot></total><transp><modFrete>0</modFrete><vol><pesoL>" +
       Numero2(n.FieldByName("PESO_LIQUIDO")->AsFloat()) + "</pesoL><pesoB>" +
       Numero2(n.FieldByName("PESO_BRUTO")->AsFloat()) +
       "</pesoB></vol></transp></infNFe></NFe><protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb>"
       "<verAplic>RS20260316</verAplic><chNFe>" +
       chave + "</chNFe><dhRecbto>" + dh + "</dhRecbto><nProt>" + protocolo +
       "</nProt><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt>"
       "</protNFe></nfeProc>";
  return x;
}

void Cadastros(data::TDatabase& db) {
  CriaEmpresaDemo(db, kEmpresa, "Frigorífico Vale do Taquari Ltda - Filial Venâncio Aires", "FRIG",
                  7100);
  Exec(db,
       "UPDATE ZELTA_FIS.EMPRESA SET CNPJ = '89631542000176', NOME_FANTASIA = 'Vale do Taquari"
       " Venâncio Aires', INSCRICAO_ESTADUAL = '1190123450', ENDERECO = 'Rodovia RS-287, km 96',"
       " NUMERO = '1500', BAIRRO = 'Distrito Industrial', CIDADE = 'Lajeado', CEP = '95900000',"
       " CODIGO_MUNICIPIO = 4311403, TIPO_PESSOA = 'J' WHERE CODIGO_EMPRESA = :E",
       {{"E", kEmpresa}});
  // Its invoices go out as NF-e, which the billing gives their records.
  Exec(db, "UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_NFE = 1 WHERE CODIGO_EMPRESA = :E",
       {{"E", kEmpresa}});
  // The company's postal code names its city, whose IBGE code the sender and the carrier go
  // with.
  Exec(db,
       "INSERT INTO ZELTA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE)"
       " SELECT 4311403, 4311403, 'Lajeado', 'RS', 4311403 FROM DUAL WHERE NOT EXISTS"
       " (SELECT 1 FROM ZELTA_FIN.CIDADE WHERE ID_CIDADE = 4311403)");
  Exec(db,
       "UPDATE ZELTA_FIN.CIDADE SET CODIGO_MUNICIPIO_IBGE = 4311403 WHERE ID_CIDADE = 4311403"
       " AND CODIGO_MUNICIPIO_IBGE IS NULL");
  Exec(db,
       "INSERT INTO ZELTA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE) SELECT '95900000', 'Centro',"
       " 4311403 FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM ZELTA_FIN.CEP WHERE CEP = '95900000')");
  Exec(db,
       "UPDATE ZELTA_FIN.CEP SET CODIGO_CIDADE = 4311403 WHERE CEP = '95900000'"
       " AND CODIGO_CIDADE IS NULL");
  Exec(db,
       "INSERT INTO ZELTA_NFE.PARAMETROS (CODIGO_EMPRESA, MENSAGEIRO)"
       " SELECT :E, 'M' FROM DUAL WHERE NOT EXISTS"
       " (SELECT 1 FROM ZELTA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = :E)",
       {{"E", kEmpresa}});

  // The carrier, with its registration at the national freight register.
  Exec(db,
       "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_PESSOA, CPF_CNPJ,"
       " ATIVA, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP, FANTASIA, RG_INSCRICAO)"
       " VALUES (96300, 96300, 'Rodovia Sul Transportes Ltda', 'J', '34217865000126', 1,"
       " 'Rua Júlio de Castilhos', '850', 'Centro', 'Lajeado', 'RS', '95900000',"
       " 'Rodovia Sul', '0960456783')");
  Exec(db,
       "INSERT INTO ZELTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ENDERECO,"
       " NUMERO, BAIRRO, CIDADE, CEP, UF, CGC, INSCRICAO_ESTADUAL, TIPO_PESSOA, ID_ENTIDADE,"
       " UF_PLACA, RNTRC, LIBERACAO_PAGAMENTO)"
       " VALUES (:T, 'Rodovia Sul Transportes Ltda', 'Rua Júlio de Castilhos', '850', 'Centro',"
       " 'Lajeado', '95900000', 'RS', '34217865000126', '0960456783', 'J', 96300, 'RS',"
       " '45990112', 1)",
       {{"T", kTransportadora}});

  // A tractor and its two refrigerated trailers, each of its fleet type (the platform's model).
  struct Frota {
    int codigo;
    const char* descricao;
  };
  for (Frota f :
       {Frota{96301, "Cavalo Mecânico 6x2"}, Frota{96302, "Semirreboque Frigorífico 3 Eixos"},
        Frota{96303, "Semirreboque Frigorífico 2 Eixos"}})
    Exec(db, "INSERT INTO ZELTA_FRO.TIPO_FROTA (ID_TIPO_FROTA, DESCRICAO) VALUES (:I, :D)",
         {{"I", f.codigo}, {"D", std::string(f.descricao)}});
  struct Equipamento {
    int codigo;
    const char* descricao;
    const char* placa;
    const char* rodado;
    const char* carroceria;
    double capacidade;
    const char* renavam;
    int frota;
  };
  for (Equipamento e : {Equipamento{96301, "VOLVO FH 540 6X2 CAVALO", "IWT4F21", "03", "00", 0,
                                    "00123456789", 96301},
                        Equipamento{96302, "RANDON SR FRIGORIFICO 3E", "IXA1B22", "00", "02", 27000,
                                    "00987654322", 96302},
                        Equipamento{96303, "RANDON SR FRIGORIFICO 2E", "IXA1B23", "00", "02", 18000,
                                    "00456123784", 96303}})
    Exec(db,
         "INSERT INTO ZELTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, NUMERO_PLACA, UF_PLACA,"
         " ATIVO_INATIVO, CONDICAO, CAPACIDADE_CARGA, ID_TIPO_FROTA, TIPO_RODADO, TIPO_CARROCERIA,"
         " RNTRC, RENAVAM) VALUES (:C, :D, :P, 'RS', 'A', 'T', :CAP, :F, :R, :B, '45990112', :RV)",
         {{"C", e.codigo},
          {"D", std::string(e.descricao)},
          {"P", std::string(e.placa)},
          {"CAP", e.capacidade},
          {"F", e.frota},
          {"R", std::string(e.rodado)},
          {"B", std::string(e.carroceria)},
          {"RV", std::string(e.renavam)}});

  Exec(db,
       "INSERT INTO ZELTA_VEN.SETOR_ENTREGA (ID_SETOR_ENTREGA, CODIGO_SETOR_ENTREGA, DESCRICAO,"
       " ATIVO, DISTANCIA_KM) VALUES (:S, 'VRP', 'Vale do Rio Pardo', 1, 118.5)",
       {{"S", kSetor}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.TIPO_OPERACAO_TRANSP (ID_TIPO_OPERACAO_TRANSP,"
       " CODIGO_INTEGRACAO_MULTICTE, DESCRICAO) VALUES (:O, 'VENDA', 'Venda de mercadoria')",
       {{"O", kOperacao}});

  // Products of their own, with their material's weights, group and conservation.
  Exec(db,
       "INSERT INTO ZELTA_VEN.TIPO_CONSERVACAO (ID_TIPO_CONSERVACAO, DESCRICAO)"
       " VALUES (96301, 'RESFRIADO')");
  Exec(db,
       "INSERT INTO ZELTA_VEN.TIPO_CONSERVACAO (ID_TIPO_CONSERVACAO, DESCRICAO)"
       " VALUES (96302, 'CONGELADO')");
  Exec(db,
       "INSERT INTO ZELTA_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, DESCRICAO, NOME)"
       " VALUES (963, 1, 'CORTES BOVINOS', 'Cortes bovinos')");
  struct Produto {
    int codigo;
    const char* descricao;
    const char* ncm;
    int conservacao;
  };
  for (Produto p : {Produto{96301, "FRALDINHA BOVINA RESFRIADA", "02013000", 96301},
                    Produto{96302, "COSTELA BOVINA CONGELADA", "02022090", 96302},
                    Produto{96303, "MAMINHA BOVINA RESFRIADA", "02013000", 96301}}) {
    Exec(db,
         "INSERT INTO ZELTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA,"
         " CODIGO_FAMILIA, CODIGO_GRUPO, PESO_LIQUIDO, PESO_BRUTO)"
         " VALUES (:C, :D, 'KG', 963, 1, 1, 1.02)",
         {{"C", p.codigo}, {"D", std::string(p.descricao)}});
    Exec(db,
         "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, UNIDADE,"
         " CODIGO_MATERIAL, NCM, PESO_LIQUIDO, PESO_BRUTO, ATIVO, CODIGO_UNIDADE_MEDIDA,"
         " ID_TIPO_CONSERVACAO) VALUES (:C, :CP, :D, 'KG', :C, :NCM, 1, 1.02, 1, 'KG', :T)",
         {{"C", p.codigo},
          {"CP", std::to_string(p.codigo)},
          {"D", std::string(p.descricao)},
          {"NCM", std::string(p.ncm)},
          {"T", p.conservacao}});
  }

  // How its CT-e are booked: the freight entry category and the cost distribution's account
  // (with cost centre) and cost object; the entry-tax rules started a month ago.
  Exec(db,
       "INSERT INTO ZELTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO,"
       " ATUALIZA_ESTOQUE_ENTRADA) VALUES (:C, 'FRETES SOBRE VENDAS - MULTI CTE', 'N')",
       {{"C", kCategoriaEntrada}});
  Exec(db,
       "INSERT INTO ZELTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA,"
       " POSSUI_CENTRO_CUSTO, POSSUI_OBJETO_CUSTO, DESCRICAO)"
       " VALUES (:C, :E, 3010502, 1, 1, 'Fretes sobre vendas')",
       {{"C", kContaContabil}, {"E", kEmpresa}});
  Exec(db,
       "INSERT INTO ZELTA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO)"
       " VALUES (:O, 'Logística de distribuição', 1)",
       {{"O", kObjetoCusto}});
  Exec(db,
       "UPDATE ZELTA_VEN.PARAMETROS SET ATIVAR_INTEGRACAO_MULTI_CTE = 1,"
       " ID_INTEGRACAO_API_MULTI_CTE = :I, CODIGO_FILIAL_INTEG_MULTI_CTE = :F,"
       " MULTICTE_CATEGORIA = :CAT, MULTICTE_CONTA_CONTABIL = :CC, MULTICTE_OBJETO_CUSTO = :OC"
       " WHERE CODIGO_EMPRESA = :E",
       {{"I", kApiPlataformaFreteDemo},
        {"F", std::string(kFilialPlataformaFreteDemo)},
        {"CAT", kCategoriaEntrada},
        {"CC", kContaContabil},
        {"OC", kObjetoCusto},
        {"E", kEmpresa}});
  Exec(db, "UPDATE ZELTA.CONFIG_ZELTA SET INICIO_IMPOSTO_ENTRADA_AUTO = :D",
       {{"D", rtl::DateOf(db.Now()) - 30}});
}

// A client of the load: its entity and its client row, in Rio Grande do Sul.
std::int64_t Cliente(data::TDatabase& db, const char* nome, const char* cnpj, const char* ie,
                     const char* cidade, const char* cep, int ibge, const char* endereco) {
  const std::int64_t id = NextVal(db, "ZELTA_VEN.SQ_ENTIDADE");
  Exec(db,
       "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_PESSOA, CPF_CNPJ,"
       " ATIVA, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP, RG_INSCRICAO, CODIGO_MUNICIPIO)"
       " VALUES (:I, :I, :N, 'J', :D, 1, :END, '210', 'Centro', :CID, 'RS', :CEP, :IE, :IBGE)",
       {{"I", id},
        {"N", std::string(nome)},
        {"D", std::string(cnpj)},
        {"END", std::string(endereco)},
        {"CID", std::string(cidade)},
        {"CEP", std::string(cep)},
        {"IE", std::string(ie)},
        {"IBGE", ibge}});
  Exec(db,
       "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, CGC,"
       " INSCRICAO_ESTADUAL, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP, ATIVO, TIPO_PESSOA)"
       " VALUES (:I, :I, :N, :D, :IE, :END, '210', 'Centro', :CID, 'RS', :CEP, 1, 'J')",
       {{"I", id},
        {"N", std::string(nome)},
        {"D", std::string(cnpj)},
        {"IE", std::string(ie)},
        {"END", std::string(endereco)},
        {"CID", std::string(cidade)},
        {"CEP", std::string(cep)}});
  return id;
}

void Carga(data::TDatabase& db) {
  const rtl::TDateTime dia = rtl::DateOf(db.Now()) - 1;
  const std::int64_t romaneio = NextVal(db, "ZELTA_VEN.SQ_ROMANEIO");
  Exec(db,
       "INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, DATA_SAIDA,"
       " SITUACAO, TRANSBORDO_CARGA, PLACA_VEICULO, PLACA_CARRETA, PLACA_CARRETA2, UF_PLACA,"
       " NUMERO_LACRE, CODIGO_MODALIDADE_FRETE, FRETE, LOCAL_EXPEDICAO, LIBERADO, EXPEDIDO,"
       " SEQUENCIAL_TRANSPORTADORA, CODIGO_VEICULO, CODIGO_MOTORISTA, ID_SETOR_ENTREGA,"
       " ID_TIPO_OPERACAO_TRANSP, TIPO_TRANSPORTE, OBSERVACOES, USUARIO_INCLUSAO, DATA_INCLUSAO,"
       " DATA_FATURAMENTO)"
       " VALUES (:R, :E, :D, :D, 'A', 0, 'IWT4F21', 'IXA1B22', 'IXA-1B23', 'RS', 'LC-96301', 0,"
       " '0', 'L', 1, 1, :T, 96301, :M, :S, :O, 'TE', :OBS, 'RSOUZA', :D, :D)",
       {{"R", romaneio},
        {"E", kEmpresa},
        {"D", dia + 7.0 / 24},
        {"T", kTransportadora},
        {"M", kMotorista},
        {"S", kSetor},
        {"O", kOperacao},
        {"OBS", std::string(kObservacaoCargaMultiCTe)}});
  struct Linha {
    int produto;
    double quilos;
    double preco;
  };
  struct Entrega {
    std::int64_t cliente;
    std::vector<Linha> itens;
  };
  const Entrega entregas[] = {
      {Cliente(db, "Supermercado São João Ltda", "91724638000120", "1190234561", "Venâncio Aires",
               "95800000", 4322608, "Avenida Independência"),
       {{96301, 180.5, 38.90}, {96303, 96.25, 42.50}}},
      {Cliente(db, "Açougue e Mercearia Conceição Ltda", "43821569000120", "1190345673",
               "Santa Cruz do Sul", "96810000", 4316808, "Rua Marechal Floriano"),
       {{96302, 420, 24.75}}},
      {Cliente(db, "Churrascaria Gaúcha do Pinhal Ltda", "57281634000187", "1190456785",
               "Venâncio Aires", "95800000", 4322608, "Rua Osvaldo Aranha"),
       {{96301, 64.8, 39.10}, {96302, 150, 25.00}}},
  };
  int ordem = 0;
  for (const Entrega& e : entregas) {
    ++ordem;
    const std::int64_t pedido = NextVal(db, "ZELTA_VEN.SQ_PEDIDO");
    double total = 0;
    for (const Linha& l : e.itens) total += l.quilos * l.preco;
    Exec(db,
         "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
         " DATA_EMISSAO, CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_CATEGORIA_PEDIDO,"
         " SEQUENCIAL_ROMANEIO, ORDEM_CARREGAMENTO, LOCAL_EXPEDICAO, DATA_ENTREGA, VALOR_TOTAL,"
         " USUARIO_INCLUSAO, ID_ESPECIE_COBRANCA, EXPEDIDO, CODIGO_MODALIDADE_FRETE,"
         " DATA_FATURAMENTO)"
         " VALUES (:P, :E, :N, :D, :C, 'F', 2, :R, :O, 'L', :ENTREGA, :TOTAL, 'MSILVA', 2, 1, 0,"
         " :D)",
         {{"P", pedido},
          {"E", kEmpresa},
          {"N", 96300 + ordem},
          {"D", dia},
          {"C", e.cliente},
          {"R", romaneio},
          {"O", ordem},
          {"ENTREGA", dia + 2},
          {"TOTAL", total}});
    for (const Linha& l : e.itens)
      Exec(db,
           "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
           " SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_FATURAR, QUANTIDADE_EXPEDIDO,"
           " QUANTIDADE_PESO, MODO_EMBARQUE, EXPEDIDO, VALOR_UNITARIO, VALOR_TOTAL,"
           " TIPO_UNIDADE_MEDIDA)"
           " VALUES (ZELTA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :P, :PROD, :Q, :Q, :Q, :Q, 'B', 1, :V,"
           " :T, 'P')",
           {{"P", pedido},
            {"PROD", l.produto},
            {"Q", l.quilos},
            {"V", l.preco},
            {"T", rtl::RoundDecimal(l.quilos * l.preco, 2)}});
    DadosNota d;
    d.pedido = pedido;
    d.romaneio = romaneio;
    d.data = dia + 0.6;
    const std::int64_t nota = EmiteNota(db, d, ItensAFaturar(db, pedido));
    const std::int64_t nfe =
        Scalar(db,
               "SELECT ID_NOTA_FISCAL FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N",
               {{"N", nota}})
            .AsInteger();
    const std::string protocolo = "14326" + std::to_string(9630000000LL + nota);
    Exec(db,
         "UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'A', NUMERO_PROTOCOLO = :P,"
         " DATA_AUTORIZACAO = DATA_EMISSAO, USUARIO_TRANSMISSAO = 'MSILVA' WHERE ID_NOTA_FISCAL = "
         ":I",
         {{"P", protocolo}, {"I", nfe}});
    Exec(db, "UPDATE ZELTA_NFE.NOTA_FISCAL SET ARQUIVO_NFE = :X WHERE ID_NOTA_FISCAL = :I",
         {{"X", XmlAutorizado(db, nfe, protocolo)}, {"I", nfe}});
    Exec(db, "UPDATE ZELTA_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE SEQUENCIAL_NOTA_SAIDA = :N",
         {{"N", nota}});
  }
}

}  // namespace

void CriaPlataformaFreteDemo(data::TDatabase& db) {
  // The token is a secret: kept scrambled, as every secret of the demo. ZELTA_MULTICTE_TOKEN
  // names it, so that the demo's platform program can be told it too; a random one otherwise.
  const char* token = std::getenv("ZELTA_MULTICTE_TOKEN");
  Exec(db,
       "INSERT INTO ZELTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, TOKEN)"
       " VALUES (:I, 'MULTI CTE', :U, :T)",
       {{"I", kApiPlataformaFreteDemo},
        {"U", "http://127.0.0.1:" + std::to_string(kPortaPlataformaFreteDemo) + "/SGT.WebService"},
        {"T", rtl::StoredSecret(token && *token ? std::string(token) : RandomPassword(32))}});
  int id = kApiPlataformaFreteDemo * 10;
  for (const char* recurso :
       {"AdicionarCarga", "EnviarArquivoXMLNFe", "IntegrarNotasFiscais", "BuscarCTesPorCarga",
        "BuscarMDFesPorCarga", "SolicitarCancelamentoDaCarga",
        "ConsultarDetalhesCancelamentoDaCarga"})
    Exec(db,
         "INSERT INTO ZELTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API,"
         " NOME_RECURSO) VALUES (:R, :I, :N)",
         {{"R", id++}, {"I", kApiPlataformaFreteDemo}, {"N", std::string(recurso)}});
  Exec(db,
       "UPDATE ZELTA_VEN.PARAMETROS SET ID_INTEGRACAO_API_MULTI_CTE = :I,"
       " CODIGO_FILIAL_INTEG_MULTI_CTE = :F WHERE CODIGO_EMPRESA = 1",
       {{"I", kApiPlataformaFreteDemo}, {"F", std::string(kFilialPlataformaFreteDemo)}});
  Cadastros(db);
  Carga(db);
}

std::int64_t RomaneioMultiCTeDemo(data::TDatabase& db) {
  return Scalar(db,
                "SELECT MAX(SEQUENCIAL_ROMANEIO) FROM ZELTA_VEN.ROMANEIO"
                " WHERE CODIGO_EMPRESA = :E AND OBSERVACOES = :O",
                {{"E", kEmpresaMultiCTeDemo}, {"O", std::string(kObservacaoCargaMultiCTe)}})
      .AsInteger();
}

}  // namespace hostdb
