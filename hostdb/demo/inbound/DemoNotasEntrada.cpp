#include "hostdb/demo/inbound/DemoNotasEntrada.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "hostdb/demo/DemoData.h"
#include "hostdb/demo/inbound/DemoXmlImportacao.h"
#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandInsNFe.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/SysUtils.h"

namespace hostdb {

namespace {

std::string Zeros(std::int64_t n, int largura) {
  std::string s = std::to_string(n);
  return std::string(largura > static_cast<int>(s.size()) ? largura - s.size() : 0, '0') + s;
}

// An access key of any electronic model: state, year and month, issuer, model, series, number,
// normal emission, the numeric code and the check digit.
std::string Chave(const std::string& uf, rtl::TDateTime emissao, const std::string& cnpj,
                  const std::string& modelo, int serie, std::int64_t numero, std::int64_t codigo) {
  int ano = 0, mes = 0, dia = 0;
  rtl::DecodeDate(emissao, ano, mes, dia);
  const std::string chave43 = Zeros(CodigoUFIbge(uf), 2) + Zeros(ano % 100, 2) + Zeros(mes, 2) +
                              cnpj + modelo + Zeros(serie, 3) + Zeros(numero, 9) + "1" +
                              Zeros(codigo, 8);
  return chave43 + DigitoChaveAcesso(chave43);
}

std::int64_t IdModelo(data::TDatabase& db, const char* codigo, const char* descricao,
                      int eletronico, const char* especie, std::int64_t idNovo) {
  rtl::Variant id = Scalar(db,
                           "SELECT MIN(ID_MODELO_DOCUMENTO_EFD) FROM ZELTA_FIS.MODELO_DOCUMENTO_EFD"
                           " WHERE CODIGO = :C",
                           {{"C", codigo}});
  if (id.IsNull()) {
    Exec(db,
         "INSERT INTO ZELTA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO, DESCRICAO)"
         " VALUES (:I, :C, :D)",
         {{"I", idNovo}, {"C", codigo}, {"D", descricao}});
    id = rtl::Variant(idNovo);
  }
  Exec(db,
       "UPDATE ZELTA_FIS.MODELO_DOCUMENTO_EFD SET ELETRONICO = :E, ESPECIE = NVL(ESPECIE, :ES),"
       " SERIE = NVL(SERIE, '1') WHERE CODIGO = :C",
       {{"E", eletronico}, {"ES", especie}, {"C", codigo}});
  return id.AsInteger();
}

void Estado(data::TDatabase& db, const char* uf, const char* nome, int orgao) {
  if (Scalar(db, "SELECT COUNT(*) FROM ZELTA_MAT.ESTADO WHERE UF = :U", {{"U", uf}}).AsInteger() ==
      0)
    Exec(db, "INSERT INTO ZELTA_MAT.ESTADO (UF, NOME) VALUES (:U, :N)", {{"U", uf}, {"N", nome}});
  Exec(db,
       "UPDATE ZELTA_MAT.ESTADO SET CODIGO_ORGAO_SEFAZ = :C WHERE UF = :U AND"
       " NVL(CODIGO_ORGAO_SEFAZ, 0) = 0",
       {{"U", uf}, {"C", orgao}});
}

void Entidade(data::TDatabase& db, std::int64_t id, std::int64_t codigo, const std::string& nome,
              const std::string& documento, const char* uf, int ativa) {
  Exec(db,
       "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_PESSOA, CPF_CNPJ,"
       " UF, ATIVA, TIPO_ENTIDADE) VALUES (:I, :C, :N, 'J', :D, :U, :A, 'J')",
       {{"I", id}, {"C", codigo}, {"N", nome}, {"D", documento}, {"U", uf}, {"A", ativa}});
}

void Fornecedor(data::TDatabase& db, std::int64_t codigo, const std::string& nome,
                const std::string& base12, const char* uf, int ativa) {
  const std::string cnpj = CnpjComDigitos(base12);
  Entidade(db, 8000000 + codigo, codigo, nome, cnpj, uf, ativa);
  Exec(db,
       "INSERT INTO ZELTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, NOME_FANTASIA, CGC, UF,"
       " SITUACAO, ID_ENTIDADE, TIPO_PESSOA) VALUES (:C, :N, :N, :CGC, :U, 'A', :E, 'J')",
       {{"C", codigo}, {"N", nome}, {"CGC", cnpj}, {"U", uf}, {"E", 8000000 + codigo}});
}

void Cliente(data::TDatabase& db, std::int64_t codigo, const std::string& nome,
             const std::string& base12, const char* uf, int ativa) {
  const std::string cnpj = CnpjComDigitos(base12);
  Entidade(db, 8000000 + codigo, codigo, nome, cnpj, uf, ativa);
  Exec(db,
       "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, NOME_FANTAZIA, "
       "CGC,"
       " UF, ATIVO) VALUES (:C, :E, :N, :N, :CGC, :U, :A)",
       {{"C", codigo},
        {"E", 8000000 + codigo},
        {"N", nome},
        {"CGC", cnpj},
        {"U", uf},
        {"A", ativa}});
}

// A category of goods moves stock: its items' quantities are typed without a purchase order.
// None of the demo's categories demands an order: their notes come without one (the note that
// delivers one does so by choice).
void Categoria(data::TDatabase& db, std::int64_t id, const char* descricao, std::int64_t modelo,
               int devolucao, int frete, int ativa, int estoque) {
  Exec(db,
       "INSERT INTO ZELTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO,"
       " ATUALIZA_ESTOQUE_ENTRADA, ID_MODELO_DOCUMENTO_EFD, IMPRIME_NOTA, IMPRIME_NOTA_DEVOLUCAO,"
       " ATIVA, DEVOLUCAO, FRETE, OBRIGATORIO_ORDEM_COMPRA, CONTRATO_DESPESA,"
       " UTILIZA_PERMISSAO_USUARIO, PERMITIR_DIGITACAO_MANUAL, ESTOQUE)"
       " VALUES (:I, :D, 'S', :M, 0, 0, :A, :DEV, :F, 0, 0, 0, '1', :EST)",
       {{"I", id},
        {"D", descricao},
        {"M", modelo},
        {"A", ativa},
        {"DEV", devolucao},
        {"F", frete},
        {"EST", estoque}});
}

struct TNotaDemo {
  int empresa;
  std::int64_t categoria;
  std::int64_t parte;  // supplier, or client of a return category
  const char* modelo;
  std::int64_t idModelo;
  const char* especie;
  int serie;
  std::int64_t numero;
  int diasEntrada;  // entry date: so many days before today
  const char* situacao;
  bool baixaDivergencia;
  double produtos;
  // It delivers a purchase order, whose goods are its items.
  bool aguardaOrdem = false;
};

// One note with its item (or, for the note that delivers a purchase order, that order's) and,
// closed, its recipient's confirmation; answers its key and access key.
std::pair<std::int64_t, rtl::Variant> GravaNota(data::TDatabase& db, const TNotaDemo& n,
                                                rtl::TDateTime entrada, std::int64_t codigo) {
  const std::int64_t chave = NextVal(db, "ZELTA_MAT.SQ_NOTA_ENTRADA");
  const bool devolucao = n.categoria == kCategoriaDevolucaoDemo;
  const rtl::TDateTime emissao = entrada - 1;
  const std::string documento =
      Scalar(db,
             devolucao ? "SELECT CGC FROM ZELTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :P"
                       : "SELECT CGC FROM ZELTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :P",
             {{"P", n.parte}})
          .AsString();
  const bool eletronico = std::string(n.modelo) != "01";
  const rtl::Variant chaveAcesso =
      eletronico
          ? rtl::Variant(Chave("RS", emissao, documento, n.modelo, n.serie, n.numero, codigo))
          : rtl::Variant();
  const bool frete = n.categoria == kCategoriaFreteDemo;
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
       " CODIGO_FORNECEDOR, CODIGO_CLIENTE, NOTA_ENTRADA, SERIE, ESPECIE, DATA_EMISSAO, "
       "DATA_ENTRADA,"
       " TOTAL_PRODUTOS, VALOR_TOTAL, DESCONTOS, DESPESAS_ACESSORIAS, FRETE, VALOR_IPI,"
       " SUBSTITUICAO_ICMS, VALOR_SERVICO, SENHA, ORIGEM, CONFERIDA, SITUACAO,"
       " SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_INDICE, ID_MODELO_DOCUMENTO_EFD, CHAVE_ACESSO_NFE,"
       " TIPO_FRETE, IMPORTADA, TIPO_DOCUMENTOS_RELACIONADOS, RATEIO_MANUAL, VOUCHER,"
       " VOUCHER_UTILIZADO, VALOR_RESSARCIMENTO, ORIGEM_FRETE, DESTINO_FRETE, "
       "DATA_BAIXA_DIVERGENCIA,"
       " USUARIO_BAIXA_DIVERGENCIA, JUSTIFICATIVA_BAIXA_DIVERGEN, CODIGO_PAIS)"
       " VALUES (:K, :E, :F, :C, :N, :S, :ESP, :EMI, :ENT, :P, :P, 0, 0, 0, 0, 0, 0,"
       " ZELTA_MAT.SQ_SENHA_NOTA.NEXTVAL, 'M', 'N', :SIT, :CAT, 1, :M, :CH, 'C', 0, 'NE', 0, 0, "
       "0, 0,"
       " :OF, :DF, :BX, :UBX, :JBX, 55)",
       {{"K", chave},
        {"E", n.empresa},
        {"F", devolucao ? rtl::Variant() : rtl::Variant(n.parte)},
        {"C", devolucao ? rtl::Variant(n.parte) : rtl::Variant()},
        {"N", n.numero},
        {"S", std::to_string(n.serie)},
        {"ESP", n.especie},
        {"EMI", emissao},
        {"ENT", entrada},
        {"P", n.produtos},
        {"SIT", n.situacao},
        {"CAT", n.categoria},
        {"M", n.idModelo},
        {"CH", chaveAcesso},
        {"OF", frete ? rtl::Variant(std::int64_t{887501}) : rtl::Variant()},
        {"DF", frete ? rtl::Variant(std::int64_t{887502}) : rtl::Variant()},
        {"BX", n.baixaDivergencia ? rtl::Variant(entrada) : rtl::Variant()},
        {"UBX", n.baixaDivergencia ? rtl::Variant(std::string("MSILVA")) : rtl::Variant()},
        {"JBX", n.baixaDivergencia
                    ? rtl::Variant(std::string("Divergência de peso aceita pelo comprador."))
                    : rtl::Variant()}});
  // One item carries the note's products (the note that delivers an order has the order's).
  if (!n.aguardaOrdem) {
    const double icms = std::round(n.produtos * 12) / 100;
    Exec(db,
         "INSERT INTO ZELTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
         " CODIGO_MATERIAL, DESCRICAO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO, "
         "VALOR_TOTAL,"
         " CODIGO_NATUREZA_OPERACAO, BASE_CALCULO_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, DESCONTO_NOTA,"
         " DESPESAS_ACESSORIAS, VALOR_DESCONTO_ITEM, CODIGO_ALMOXARIFADO, ICMS, VALOR_ICMS_NFE,"
         " QUANTIDADE_UND, QUANTIDADE_CONVERSAO, VALOR_UNITARIO_ITEM, VALOR_MERCADORIA,"
         " ACRESCIMO_NOTA, TRIBUTACAO_ALTERADA_MANUAL, CODIGO_SITUACAO_TRIBUTARIA,"
         " SITUACAO_TRIBUTARIA_IPI, SITUACAO_TRIBUTARIA_PIS)"
         " VALUES (ZELTA_MAT.SQ_ITEM_ENTRADA.NEXTVAL, :N, :MAT, :D, 'UN', 1, :V, :V, :CFOP, :V, "
         "12, :I,"
         " 0, 0, 0, :ALM, 12, :I, 1, 1, :V, :V, 0, 0, '000', '049', '70')",
         {{"N", chave},
          {"ALM", n.empresa == 1 ? kAlmoxarifadoEntradaDemo : kAlmoxarifadoEntradaDemo + 1},
          {"MAT", frete ? 5002 : 5001},
          {"D", frete ? "FRETE SOBRE COMPRA DE INSUMOS" : "EMBALAGEM PLÁSTICA A VÁCUO 30X40"},
          {"V", n.produtos},
          {"CFOP", frete ? 1352.0 : 1101.0},
          {"I", icms}});
  } else {
    // The purchase order delivered with this note gives it its items on the items tab.
    Exec(db,
         "INSERT INTO ZELTA_MAT.ORDEM_COMPRA (SEQUENCIAL_ORDEM_COMPRA, CODIGO_EMPRESA,"
         " NUMERO_ORDEM_COMPRA, CODIGO_FORNECEDOR, DATA_EMISSAO) VALUES (:O, 1, 2026011, :F, :D)",
         {{"O", kOrdemCompraEntradaDemo}, {"F", n.parte}, {"D", emissao - 5}});
    Exec(db,
         "INSERT INTO ZELTA_MAT.ORDEM_COMPRA_ENTREGUE (ID_ORDEM_COMPRA_ENTREGUE,"
         " SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_ORDEM_COMPRA) VALUES (887001, :N, :O)",
         {{"N", chave}, {"O", kOrdemCompraEntradaDemo}});
    Exec(db,
         "INSERT INTO ZELTA_MAT.ITEM_COMPRA (SEQUENCIAL_ITEM_COMPRA, SEQUENCIAL_ORDEM_COMPRA,"
         " CODIGO_MATERIAL, DESCRICAO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO,"
         " CODIGO_NATUREZA_OPERACAO, ALIQUOTA_ICMS) VALUES (887001, :O, 5003, 'FACA DE DESOSSA 6 "
         "POL.',"
         " 'UN', 12, 48.9, 1101, 12)",
         {{"O", kOrdemCompraEntradaDemo}});
    // The order's goods, as the items tab brought them in when the note was typed.
    Exec(db,
         "INSERT INTO ZELTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
         " CODIGO_MATERIAL, DESCRICAO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO,"
         " VALOR_TOTAL, CODIGO_NATUREZA_OPERACAO, ALIQUOTA_ICMS, DESCONTO_NOTA,"
         " DESPESAS_ACESSORIAS, CODIGO_ALMOXARIFADO, ICMS, QUANTIDADE_UND, QUANTIDADE_CONVERSAO,"
         " VALOR_UNITARIO_ITEM, VALOR_MERCADORIA)"
         " SELECT ZELTA_MAT.SQ_ITEM_ENTRADA.NEXTVAL, :N, I.CODIGO_MATERIAL, I.DESCRICAO,"
         " I.CODIGO_UNIDADE_MEDIDA, I.QUANTIDADE, I.VALOR_UNITARIO,"
         " ROUND(I.QUANTIDADE * I.VALOR_UNITARIO, 2), I.CODIGO_NATUREZA_OPERACAO,"
         " I.ALIQUOTA_ICMS, 0, 0, :ALM, I.ALIQUOTA_ICMS, I.QUANTIDADE, I.QUANTIDADE,"
         " I.VALOR_UNITARIO, ROUND(I.QUANTIDADE * I.VALOR_UNITARIO, 2)"
         "  FROM ZELTA_MAT.ITEM_COMPRA I WHERE I.SEQUENCIAL_ORDEM_COMPRA = :O",
         {{"N", chave}, {"O", kOrdemCompraEntradaDemo}, {"ALM", kAlmoxarifadoEntradaDemo}});
  }
  if (std::string(n.situacao) == "F" && chaveAcesso.IsNull() == false)
    Exec(db,
         "INSERT INTO ZELTA_NFE.HISTORICO_MANIFESTO (ID_HISTORICO_MANIFESTO, CHAVE_ACESSO, EVENTO,"
         " DATA_EVENTO, USUARIO) VALUES (:I, :C, 'CO', :D, 'MSILVA')",
         {{"I", chave}, {"C", chaveAcesso}, {"D", entrada}});
  return {chave, chaveAcesso};
}

}  // namespace

std::string CnpjComDigitos(const std::string& base12) {
  std::string s = base12;
  for (int k = 0; k < 2; ++k) {
    int soma = 0, peso = 2;
    for (int i = static_cast<int>(s.size()) - 1; i >= 0; --i) {
      soma += (s[static_cast<size_t>(i)] - '0') * peso;
      peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    s += static_cast<char>('0' + (resto < 2 ? 0 : 11 - resto));
  }
  return s;
}

std::string CpfComDigitos(const std::string& base9) {
  std::string s = base9;
  for (int k = 0; k < 2; ++k) {
    int soma = 0;
    const int pesoInicial = static_cast<int>(s.size()) + 1;
    for (size_t i = 0; i < s.size(); ++i)
      soma += (s[i] - '0') * (pesoInicial - static_cast<int>(i));
    const int resto = soma % 11;
    s += static_cast<char>('0' + (resto < 2 ? 0 : 11 - resto));
  }
  return s;
}

int AnoNotasEscrituradasDemo(rtl::TDateTime hoje) {
  int ano = 0, mes = 0, dia = 0;
  rtl::DecodeDate(hoje, ano, mes, dia);
  return mes > 4 ? ano : ano - 1;
}

std::string XmlNotaEscrituradaDemo(const std::string& chave, const std::string& cnpjEmitente,
                                   const std::string& cnpjDestinatario, std::int64_t numero,
                                   double valor, rtl::TDateTime emissao) {
  const std::string data = rtl::FormatDateTime("yyyy-mm-dd", emissao);
  const std::string total = rtl::FormatFloat("0.00", valor);
  return AssinaDocumentoFornecedorDemo(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
         "<NFe><infNFe Id=\"NFe" +
         chave + "\" versao=\"4.00\"><ide><cUF>43</cUF><mod>55</mod><serie>1</serie><nNF>" +
         std::to_string(numero) + "</nNF><dhEmi>" + data +
         "T08:00:00-03:00</dhEmi><tpNF>1</tpNF></ide><emit><CNPJ>" + cnpjEmitente +
         "</CNPJ><xNome>FRIGOMAQ EQUIPAMENTOS INDUSTRIAIS LTDA</xNome></emit><dest><CNPJ>" +
         cnpjDestinatario + "</CNPJ></dest><total><ICMSTot><vNF>" + total +
         "</vNF></ICMSTot></total></infNFe></NFe><protNFe versao=\"4.00\"><infProt>"
         "<tpAmb>1</tpAmb><chNFe>" +
         chave + "</chNFe><dhRecbto>" + data + "T09:00:00-03:00</dhRecbto><nProt>143" +
         chave.substr(2, 12) +
         "</nProt><cStat>100</cStat>"
         "<xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe></nfeProc>");
}

std::vector<TNFeEmitidaDemo> NFeEmitidasConsultaChaveDemo(data::TDatabase& db) {
  const rtl::TDateTime hoje = rtl::DateOf(db.Now());
  const std::string emitente =
      Scalar(db, "SELECT CGC FROM ZELTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :F",
             {{"F", kFornecedorEntradaDemo}})
          .AsString();
  const std::string destinatario =
      Scalar(db, "SELECT CNPJ FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E",
             {{"E", kEmpresaConsultaChaveDemo}})
          .AsString();
  struct {
    std::int64_t numero;
    int dias;  // issued so many days before today
    const char* situacao;
    double valor;
  } const notas[] = {{45211, 2, "AUTORIZADA", 1840}, {45212, 3, "CANCELADA", 620}};
  std::vector<TNFeEmitidaDemo> r;
  for (const auto& n : notas) {
    TNFeEmitidaDemo d{n.numero, "", hoje - n.dias, n.situacao, ""};
    d.chave = ChaveAcessoNFe("RS", d.emissao, emitente, "1", n.numero,
                             std::to_string(31000000 + n.numero));
    d.xml = XmlNotaEscrituradaDemo(d.chave, emitente, destinatario, n.numero, n.valor, d.emissao);
    r.push_back(std::move(d));
  }
  return r;
}

void CriaNotasEntradaDemo(data::TDatabase& db) {
  const rtl::TDateTime hoje = rtl::DateOf(db.Now());

  // Country, states, currency and models the inbound notes rest on.
  if (Scalar(db, "SELECT COUNT(*) FROM ZELTA_FIS.PAIS WHERE ID_PAIS = 1").AsInteger() == 0)
    Exec(db,
         "INSERT INTO ZELTA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, DESCRICAO) VALUES (1, 55, 'BRASIL')");
  Exec(db, "UPDATE ZELTA_FIS.EMPRESA SET ID_PAIS = 1 WHERE ID_PAIS IS NULL");
  Estado(db, "RS", "RIO GRANDE DO SUL", 43);
  Estado(db, "SC", "SANTA CATARINA", 42);
  Estado(db, "SP", "SÃO PAULO", 35);
  if (Scalar(db, "SELECT COUNT(*) FROM ZELTA_FIN.INDICE WHERE CODIGO_INDICE = 1").AsInteger() == 0)
    Exec(db, "INSERT INTO ZELTA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (1, 'Real')");
  // The materials the notes' items bring, each kept in its company's supplies warehouse.
  for (int e = 0; e < 2; ++e) {
    const std::int64_t almoxarifado = kAlmoxarifadoEntradaDemo + e;
    const int empresa = e == 0 ? 1 : 8;
    const char* nome = e == 0 ? "ALMOXARIFADO DE INSUMOS" : "ALMOXARIFADO DE INSUMOS FILIAL";
    Exec(db,
         "INSERT INTO ZELTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, DESCRICAO, CODIGO_EMPRESA)"
         " VALUES (:A, :D, :E)",
         {{"A", almoxarifado}, {"D", nome}, {"E", empresa}});
    Exec(db,
         "INSERT INTO ZELTA_MAT.V_ALMOXARIFADO (CODIGO_ALMOXARIFADO, DESCRICAO, CODIGO_EMPRESA)"
         " VALUES (:A, :D, :E)",
         {{"A", almoxarifado}, {"D", nome}, {"E", empresa}});
  }
  const std::pair<std::int64_t, const char*> materiais[] = {
      {5001, "EMBALAGEM PLÁSTICA A VÁCUO 30X40"},
      {5002, "FRETE SOBRE COMPRA DE INSUMOS"},
      {5003, "FACA DE DESOSSA 6 POL."},
  };
  for (const auto& [codigo, nome] : materiais) {
    if (Scalar(db, "SELECT COUNT(*) FROM ZELTA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :M",
               {{"M", codigo}})
            .AsInteger() == 0)
      Exec(db,
           "INSERT INTO ZELTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA,"
           " CODIGO_ALMOXARIFADO) VALUES (:M, :N, 'UN', :A)",
           {{"M", codigo}, {"N", nome}, {"A", kAlmoxarifadoEntradaDemo}});
    for (int e = 0; e < 2; ++e)
      Exec(db,
           "INSERT INTO ZELTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO)"
           " VALUES (:M, :A, 1)",
           {{"M", codigo}, {"A", kAlmoxarifadoEntradaDemo + e}});
  }
  const std::int64_t m01 = IdModelo(db, "01", "Nota Fiscal modelo 1/1A", 0, "NF", 887401);
  const std::int64_t m55 = IdModelo(db, "55", "Nota Fiscal Eletrônica", 1, "NFE", 887402);
  const std::int64_t m57 =
      IdModelo(db, "57", "Conhecimento de Transporte Eletrônico", 1, "CTE", 887403);
  const std::int64_t m66 =
      IdModelo(db, "66", "Nota Fiscal de Energia Elétrica Eletrônica", 1, "NF3E", 887404);
  for (const char* cidade : {"LAJEADO", "PORTO ALEGRE"}) {
    const std::int64_t id = cidade[0] == 'L' ? 887501 : 887502;
    if (Scalar(db, "SELECT COUNT(*) FROM ZELTA_FIN.CIDADE WHERE ID_CIDADE = :I", {{"I", id}})
            .AsInteger() == 0)
      Exec(db,
           "INSERT INTO ZELTA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF) VALUES (:I, :C, :D, "
           "'RS')",
           {{"I", id}, {"C", id == 887501 ? 4311403 : 4314902}, {"D", cidade}});
  }

  // Parties: suppliers and clients, one of each in an inactive entity.
  Fornecedor(db, kFornecedorEntradaDemo, "FRIGOMAQ EQUIPAMENTOS INDUSTRIAIS LTDA", "112223330001",
             "RS", 1);
  Fornecedor(db, kTransportadorEntradaDemo, "TRANSPORTES SERRA GAÚCHA LTDA", "223334440001", "RS",
             1);
  Fornecedor(db, kFornecedorInativoEntradaDemo, "COOPERATIVA PECUÁRIA DO OESTE", "334445550001",
             "SC", 0);
  Fornecedor(db, kFornecedorEnergiaDemo, "DISTRIBUIDORA GAÚCHA DE ENERGIA S.A.", "445556660001",
             "RS", 1);
  Cliente(db, kClienteEntradaDemo, "MERCADO BOM PREÇO LTDA", "556667770001", "RS", 1);
  Cliente(db, kClienteInativoEntradaDemo, "ATACADO LITORAL NORTE LTDA", "667778880001", "SC", 0);

  Categoria(db, kCategoriaCompraDemo, "COMPRA DE MATÉRIA-PRIMA E INSUMOS", m55, 0, 0, 1, 1);
  Categoria(db, kCategoriaDevolucaoDemo, "DEVOLUÇÃO DE VENDA", m55, 1, 0, 1, 1);
  Categoria(db, kCategoriaFreteDemo, "FRETE SOBRE COMPRAS", m57, 0, 1, 1, 0);
  Categoria(db, kCategoriaEnergiaDemo, "ENERGIA ELÉTRICA", m66, 0, 0, 1, 0);
  Categoria(db, kCategoriaInativaDemo, "COMPRA PARA REVENDA (DESATIVADA)", m01, 0, 0, 0, 1);
  // Purchases, returns, freight and energy are booked in the fiscal books: their notes have
  // tax lines.
  Exec(db,
       "UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET LIVRO_FISCAL = 1"
       " WHERE SEQUENCIAL_CATEGORIA_ENTRADA IN (:A, :B, :C, :D)",
       {{"A", kCategoriaCompraDemo},
        {"B", kCategoriaDevolucaoDemo},
        {"C", kCategoriaFreteDemo},
        {"D", kCategoriaEnergiaDemo}});
  // Purchases are weighed and counted at the dock: their conference shows the reception.
  Exec(db,
       "UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET POSSUI_RECEPCAO_FISICA = 1"
       " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :A",
       {{"A", kCategoriaCompraDemo}});
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_ENTRADA_PARAMETROS (CODIGO_EMPRESA,"
       " UTILIZA_CONSOLE_DIVERGENCIA) VALUES (1, 1)");
  // The stored-XML service that lists the documents addressed to the company, which the
  // check of a key typed on a new NF-e asks: the demo's document manager serves it on its port.
  Exec(db, "UPDATE ZELTA.CONFIG_ZELTA SET XML_WS_HOST = :H",
       {{"H", "http://127.0.0.1:" + std::to_string(kPortaManagerDemo)}});
  // The branch checks each NF-e key its clerk types at the tax authority, through the plant's
  // document-manager server, where it signs in under its own CNPJ with the group's credentials.
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_ENTRADA_PARAMETROS (CODIGO_EMPRESA,"
       " CONSULTA_CHAVE_ACESSO_SEFAZ) VALUES (:E, 1)",
       {{"E", kEmpresaConsultaChaveDemo}});
  if (Scalar(db, "SELECT COUNT(*) FROM ZELTA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = :E",
             {{"E", kEmpresaConsultaChaveDemo}})
          .AsInteger() == 0)
    Exec(db, "INSERT INTO ZELTA_NFE.PARAMETROS (CODIGO_EMPRESA, MENSAGEIRO) VALUES (:E, 'N')",
         {{"E", kEmpresaConsultaChaveDemo}});
  std::string servidor;
  for (const char* c : {"XML_HOST", "XML_PORTA", "XML_HTTPS", "XML_GRUPO", "XML_USUARIO",
                        "XML_SENHA", "EDOC_DELIMITADOR"})
    servidor += std::string(servidor.empty() ? "" : ", ") + c + " = (SELECT " + c +
                " FROM ZELTA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = 1)";
  Exec(db, "UPDATE ZELTA_NFE.PARAMETROS SET " + servidor + " WHERE CODIGO_EMPRESA = :E",
       {{"E", kEmpresaConsultaChaveDemo}});
  // The office buys against purchase orders: a note's items tab, opened on no items, brings in
  // the goods of the orders it delivers.
  Exec(db, "UPDATE ZELTA.CONFIG_ZELTA SET GERAR_ITEM_ENTRADA = 1");

  // Notes of every situation; their keys follow the sequence, above the keys typed by hand.
  const TNotaDemo notas[] = {
      {1, kCategoriaCompraDemo, kFornecedorEntradaDemo, "55", m55, "NFe", 1, 45101, 1, "A", false,
       1250},
      // Worth its order's 12 knives at 48,90, which are its items.
      {1, kCategoriaCompraDemo, kFornecedorEntradaDemo, "55", m55, "NFe", 1, 45102, 2, "A", false,
       586.8, true},
      {1, kCategoriaCompraDemo, kFornecedorEntradaDemo, "55", m55, "NFe", 1, 45103, 3, "D", false,
       830},
      {1, kCategoriaCompraDemo, kFornecedorEntradaDemo, "55", m55, "NFe", 1, 45104, 4, "V", false,
       412.5},
      {1, kCategoriaCompraDemo, kFornecedorEntradaDemo, "55", m55, "NFe", 1, 45105, 5, "O", false,
       980},
      {1, kCategoriaCompraDemo, kFornecedorEntradaDemo, "55", m55, "NFe", 1, 45106, 6, "L", false,
       1500},
      {1, kCategoriaCompraDemo, kFornecedorEntradaDemo, "55", m55, "NFe", 1, 45107, 7, "F", false,
       2200},
      {1, kCategoriaCompraDemo, kFornecedorEntradaDemo, "55", m55, "NFe", 1, 45108, 8, "D", true,
       640},
      {1, kCategoriaCompraDemo, kFornecedorEntradaDemo, "55", m55, "NFe", 1, 45109, 9, "C", false,
       300},
      {1, kCategoriaCompraDemo, kFornecedorEntradaDemo, "55", m55, "NFe", 1, 45110, 10, "R", false,
       150},
      {1, kCategoriaDevolucaoDemo, kClienteEntradaDemo, "55", m55, "NFe", 1, 8801, 4, "A", false,
       360},
      {1, kCategoriaFreteDemo, kTransportadorEntradaDemo, "57", m57, "CTe", 1, 3301, 3, "A", false,
       480},
      {1, kCategoriaEnergiaDemo, kFornecedorEnergiaDemo, "66", m66, "NF3E", 1, 771, 12, "A", false,
       5230.4},
      {1, kCategoriaCompraDemo, kFornecedorEntradaDemo, "01", m01, "NF", 1, 2201, 15, "A", false,
       95},
      {8, kCategoriaCompraDemo, kFornecedorEntradaDemo, "55", m55, "NFe", 1, 45201, 2, "A", false,
       700},
      {8, kCategoriaCompraDemo, kFornecedorEntradaDemo, "55", m55, "NFe", 1, 45202, 6, "F", false,
       1100},
  };
  std::int64_t codigo = 31020;
  for (const TNotaDemo& n : notas) GravaNota(db, n, hoje - n.diasEntrada, ++codigo);

  // Categories of the kinds the header and its category switch on.
  Categoria(db, kCategoriaNFePropriaDemo, "ENTRADA DE MERCADORIA COM NF-E PRÓPRIA", m55, 0, 0, 1,
            1);
  Categoria(db, kCategoriaProdutorRuralDemo, "COMPRA DE GADO DE PRODUTOR RURAL", m55, 0, 0, 1, 1);
  Categoria(db, kCategoriaTransferenciaIcmsDemo, "TRANSFERÊNCIA DE CRÉDITO DE ICMS", m55, 0, 0, 1,
            0);
  Categoria(db, kCategoriaCreditoAtivoDemo, "CRÉDITO DE ICMS DO ATIVO IMOBILIZADO", m55, 0, 0, 1,
            0);
  Categoria(db, kCategoriaDevolucaoPropriaDemo, "DEVOLUÇÃO DE VENDA COM NOTA PRÓPRIA", m55, 1, 0, 1,
            1);
  Exec(db,
       "UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET IMPRIME_NOTA_DEVOLUCAO = 1"
       " WHERE SEQUENCIAL_CATEGORIA_ENTRADA IN (:A, :B, :C)",
       {{"A", kCategoriaNFePropriaDemo},
        {"B", kCategoriaProdutorRuralDemo},
        {"C", kCategoriaDevolucaoPropriaDemo}});
  Exec(db,
       "UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET NFE_PRODUTOR_RURAL = 1"
       " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
       {{"C", kCategoriaProdutorRuralDemo}});
  Exec(db,
       "UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET NOTA_TRANSFERENCIA_ICMS = 1, LIVRO_FISCAL = 1"
       " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
       {{"C", kCategoriaTransferenciaIcmsDemo}});
  Exec(db,
       "UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET CREDITO_ICMS_ATIVO_PERMANENTE = 1"
       " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
       {{"C", kCategoriaCreditoAtivoDemo}});
  // A CT-e of the freight category is paid by the recipient (FOB); its modality is typed.
  Exec(db,
       "UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET TIPO_FRETE = 'F'"
       " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
       {{"C", kCategoriaFreteDemo}});
  Exec(
      db,
      "INSERT INTO ZELTA_MAT.MODALIDADE_TRANSPORTE (ID_MODALIDADE_TRANSPORTE,"
      " CODIGO_MODALIDADE_TRANSPORTE, DESCRICAO, UTILIZA_PLACA) VALUES (:I, '01', 'RODOVIÁRIO', 1)",
      {{"I", kModalidadeRodoviariaDemo}});
  // The species and series of the notes the company numbers itself.
  Exec(db,
       "UPDATE ZELTA_VEN.PARAMETROS SET SERIE_MATERIA_PRIMA = '2', ESPECIE_MATERIA_PRIMA = 'NFE',"
       " SERIE_DEVOLUCAO_SAIDA = '3', ESPECIE_DEVOLUCAO_SAIDA = 'NFE',"
       " SERIE_NFE_ENT_PRODUTOR_RURAL = '920', ESPECIE_NFE_ENT_PRODUTOR_RURAL = 'NFE'"
       " WHERE CODIGO_EMPRESA = 1");

  // One CNPJ under two codes: the head office in RS and the branch in SC, each with its
  // address.
  Fornecedor(db, kFornecedorCnpjDuploDemo, "AGROPECUÁRIA SANTA CLARA LTDA", "191817160001", "RS",
             1);
  Fornecedor(db, kFornecedorCnpjDuploFilialDemo, "AGROPECUÁRIA SANTA CLARA LTDA - FILIAL SC",
             "191817160001", "SC", 1);
  Exec(
      db,
      "UPDATE ZELTA_VEN.ENTIDADE SET ENDERECO = CASE ID_ENTIDADE WHEN :A THEN"
      " 'Rua Júlio de Castilhos, 1200 - Lajeado' ELSE 'Avenida Getúlio Vargas, 455 - Chapecó' END"
      " WHERE ID_ENTIDADE IN (:A, :B)",
      {{"A", 8000000 + kFornecedorCnpjDuploDemo}, {"B", 8000000 + kFornecedorCnpjDuploFilialDemo}});

  // A rural producer with a property in each state: the property's state is the note's.
  if (Scalar(db, "SELECT COUNT(*) FROM ZELTA_FIN.CIDADE WHERE ID_CIDADE = 887503").AsInteger() == 0)
    Exec(db,
         "INSERT INTO ZELTA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF) VALUES (887503, 4204202,"
         " 'CHAPECÓ', 'SC')");
  for (const auto& [cep, cidade] : std::vector<std::pair<const char*, std::int64_t>>{
           {"95900970", 887501}, {"89801970", 887503}})
    if (Scalar(db, "SELECT COUNT(*) FROM ZELTA_FIN.CEP WHERE CEP = :C", {{"C", cep}}).AsInteger() ==
        0)
      Exec(db,
           "INSERT INTO ZELTA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE, BAIRRO) VALUES (:C,"
           " 'Zona Rural', :I, 'Interior')",
           {{"C", cep}, {"I", cidade}});
  const std::string cpf = CpfComDigitos("316754298");
  Exec(db,
       "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_PESSOA, CPF_CNPJ,"
       " UF, ATIVA, TIPO_ENTIDADE) VALUES (:I, :C, 'JOÃO CARLOS WEBER', 'F', :D, 'RS', 1, 'F')",
       {{"I", 8000000 + kProdutorRuralDemo}, {"C", kProdutorRuralDemo}, {"D", cpf}});
  Exec(db,
       "INSERT INTO ZELTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, NOME_FANTASIA, CGC, UF,"
       " SITUACAO, ID_ENTIDADE, TIPO_PESSOA) VALUES (:C, 'JOÃO CARLOS WEBER', 'JOÃO WEBER', :D,"
       " 'RS', 'A', :E, 'F')",
       {{"C", kProdutorRuralDemo}, {"D", cpf}, {"E", 8000000 + kProdutorRuralDemo}});
  struct TPropriedade {
    std::int64_t id;
    const char* nome;
    const char* cep;
    const char* uf;
    const char* inscricao;
  };
  for (const TPropriedade& p :
       {TPropriedade{kPropriedadeRsDemo, "FAZENDA SANTA RITA", "95900970", "RS", "0870045678"},
        TPropriedade{kPropriedadeScDemo, "ESTÂNCIA SÃO JOSÉ", "89801970", "SC", "254789631"}})
    Exec(db,
         "INSERT INTO ZELTA_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, NOME, ENDERECO, UF, CEP,"
         " CPF_CNPJ, INSCRICAO_PRODUTOR, ID_ENTIDADE) VALUES (:I, :N, 'Estrada Geral, km 12', :U,"
         " :CEP, :D, :INS, :E)",
         {{"I", p.id},
          {"N", p.nome},
          {"U", p.uf},
          {"CEP", p.cep},
          {"D", cpf},
          {"INS", p.inscricao},
          {"E", 8000000 + kProdutorRuralDemo}});

  // Notes of March and April booked with the supplier's XML, whose XML the fiscal clerk
  // exports to the company's folder.
  Exec(db,
       "INSERT INTO ZELTA_FIS.PARAMETRO_LIVROS (CODIGO_EMPRESA, CAMINHO_BASE) VALUES (1,"
       " 'demo/xml-entrada')");
  const int ano = AnoNotasEscrituradasDemo(hoje);
  const std::string cnpjEmpresa =
      Scalar(db, "SELECT CNPJ FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1").AsString();
  const std::string cnpjFornecedor = CnpjComDigitos("112223330001");
  struct TEscriturada {
    int mes, dia;
    double valor;
  };
  std::int64_t numero = kPrimeiraNotaEscrituradaDemo;
  for (const TEscriturada& e : {TEscriturada{3, 10, 2310.5}, TEscriturada{3, 24, 987.2},
                                TEscriturada{4, 7, 1645}, TEscriturada{4, 23, 3120.75}}) {
    const TNotaDemo n{1,
                      kCategoriaCompraDemo,
                      kFornecedorEntradaDemo,
                      "55",
                      m55,
                      "NFe",
                      1,
                      numero,
                      0,
                      "F",
                      false,
                      e.valor};
    const rtl::TDateTime entrada = rtl::EncodeDate(ano, e.mes, e.dia);
    const auto [nota, chaveAcesso] = GravaNota(db, n, entrada, 52000 + numero);
    (void)nota;
    Exec(db,
         "INSERT INTO ZELTA_FIS.MDE_XMLNFE (CHAVE, TIPO_CONSULTA, ARQUIVO_XML) VALUES (:C, 'NFE',"
         " :X)",
         {{"C", chaveAcesso},
          {"X", XmlNotaEscrituradaDemo(chaveAcesso.AsString(), cnpjFornecedor, cnpjEmpresa, numero,
                                       e.valor, entrada - 1)}});
    ++numero;
  }

  // Documents addressed to company 1 that are not notes yet.
  const std::string cnpj = CnpjComDigitos("112223330001");
  for (int i = 0; i < 2; ++i) {
    const std::int64_t numero = 45301 + i;
    Exec(db,
         "INSERT INTO ZELTA_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CODIGO_EMPRESA, CHAVE,"
         " ESPECIE, SITUACAO_NFE, IMPORTADA, TIPO_CONSULTA, DHEMI, SERIE, NNF, VALOR_TOTAL,"
         " CNPJ_EMITENTE, NOME_EMITENTE, XML_DOWNLOAD, IGNORAR_IMPORTACAO, ARQUIVO_XML_INVALIDO)"
         " VALUES (:I, 1, :C, 'NFE', 'AUTORIZADA', 0, 'NFE', :D, '1', :N, :V, :CNPJ,"
         " 'FRIGOMAQ EQUIPAMENTOS INDUSTRIAIS LTDA', 'N', 0, 'N')",
         {{"I", 887301 + i},
          {"C", Chave("RS", hoje, cnpj, "55", 1, numero, 41000 + i)},
          {"D", hoje},
          {"N", numero},
          {"V", 1890.0 + 100 * i},
          {"CNPJ", cnpj}});
  }
}

}  // namespace hostdb
