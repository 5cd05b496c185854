#include "hostdb/demo/inbound/DemoDestinados.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "hostdb/demo/billing/DemoNotas.h"
#include "hostdb/demo/billing/DemoPlataformaFrete.h"
#include "hostdb/demo/inbound/DemoNotasEntrada.h"
#include "hostdb/demo/inbound/DemoXmlImportacao.h"
#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"

namespace hostdb {

namespace {

constexpr const char* kFrigomaq = "FRIGOMAQ EQUIPAMENTOS INDUSTRIAIS LTDA";
constexpr const char* kSerraGaucha = "TRANSPORTES SERRA GAÚCHA LTDA";
constexpr const char* kCnpjEmpresa1 = "87412356000110";
constexpr const char* kCnpjEmpresa96 = "89631542000176";
// The booked CT-e's payable, in the demo's own range of title keys.
constexpr std::int64_t kTituloMultiCTeDemo = 887351;

std::string Cnpj(const char* base12) {
  return CnpjComDigitos(base12);
}

// A key of the sequence that no row holds: some of the demo's older rows took keys of their own.
std::int64_t ChaveLivre(data::TDatabase& db, const char* sequencia, const char* tabela,
                        const char* coluna) {
  const std::string existe =
      std::string("SELECT COUNT(*) FROM ") + tabela + " WHERE " + coluna + " = :K";
  for (;;) {
    const std::int64_t k = NextVal(db, sequencia);
    if (Scalar(db, existe, {{"K", k}}).AsInteger() == 0) return k;
  }
}

std::string DataHora(rtl::TDateTime d) {
  return rtl::FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss", d) + "-03:00";
}

// The authority's answer to one event, as the manifestation stores it.
std::string RetornoEvento(const std::string& chave, const std::string& evento,
                          const std::string& protocolo, rtl::TDateTime quando) {
  if (evento == "X")
    return "<retEventoCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"3.00\"><infEvento>"
           "<tpAmb>1</tpAmb><verAplic>RS20260301</verAplic><cOrgao>43</cOrgao><cStat>135</cStat>"
           "<xMotivo>Evento registrado e vinculado a CT-e</xMotivo><chCTe>" +
           chave +
           "</chCTe><tpEvento>610110</tpEvento><xEvento>Prestacao do Servico em Desacordo"
           "</xEvento><nSeqEvento>1</nSeqEvento><dhRegEvento>" +
           DataHora(quando) + "</dhRegEvento><nProt>" + protocolo +
           "</nProt></infEvento></retEventoCTe>";
  struct TTipo {
    const char* codigo;
    const char* tipo;
    const char* descricao;
  };
  static constexpr TTipo kTipos[] = {{"1", "210200", "Confirmacao da Operacao"},
                                     {"2", "210210", "Ciencia da Operacao"},
                                     {"3", "210220", "Desconhecimento da Operacao"},
                                     {"4", "210240", "Operacao nao Realizada"}};
  const TTipo* t = &kTipos[1];
  for (const TTipo& k : kTipos)
    if (evento == k.codigo) t = &k;
  return std::string(
             "<retEnvEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><idLote>1"
             "</idLote><tpAmb>1</tpAmb><verAplic>AN_1.5.0</verAplic><cOrgao>91</cOrgao><cStat>128"
             "</cStat><xMotivo>Lote de evento processado</xMotivo><retEvento versao=\"1.00\">"
             "<infEvento><tpAmb>1</tpAmb><verAplic>AN_1.5.0</verAplic><cOrgao>91</cOrgao><cStat>"
             "135</cStat><xMotivo>Evento registrado e vinculado a NF-e</xMotivo><chNFe>") +
         chave + "</chNFe><tpEvento>" + t->tipo + "</tpEvento><xEvento>" + t->descricao +
         "</xEvento><nSeqEvento>1</nSeqEvento><CNPJDest>" + kCnpjEmpresa1 +
         "</CNPJDest><dhRegEvento>" + DataHora(quando) + "</dhRegEvento><nProt>" + protocolo +
         "</nProt></infEvento></retEvento></retEnvEvento>";
}

void Evento(data::TDatabase& db, const std::string& chave, const std::string& evento,
            rtl::TDateTime quando) {
  const std::string protocolo = (evento == "X" ? "1432600" : "8912600") + chave.substr(34, 8);
  Exec(db,
       "INSERT INTO ZELTA_NFE.HISTORICO_MANIFESTO (ID_HISTORICO_MANIFESTO, CHAVE_ACESSO,"
       " DATA_EVENTO, EVENTO, JUSTIFICATIVA, USUARIO, WEBSERVICE_RETORNO, PROTOCOLO)"
       " VALUES (:I, :C, :D, :E, :J, 'MSILVA', :R, :P)",
       {{"I", ChaveLivre(db, "ZELTA_NFE.SQ_HISTORICO_MANIFESTO", "ZELTA_NFE.HISTORICO_MANIFESTO",
                         "ID_HISTORICO_MANIFESTO")},
        {"C", chave},
        {"D", quando},
        {"E", evento},
        {"J", evento == "3" || evento == "4"
                  ? rtl::Variant(std::string("Mercadoria não encomendada por esta empresa."))
                  : rtl::Variant()},
        {"R", RetornoEvento(chave, evento, protocolo, quando)},
        {"P", protocolo}});
}

// One addressed document of the tab, with its stored XML when downloaded.
struct TDestinado {
  std::int64_t id = 0;
  int empresa = 1;
  std::string chave, especie, situacao = "AUTORIZADA";
  std::int64_t numero = 0;
  rtl::Variant valor;  // null: a CT-e's total is read from its stored XML
  std::string cnpj, nome;
  bool ciencia = false;
  std::string xml;  // empty: not downloaded
  rtl::Variant notaEntrada;
  rtl::Variant retorno;
};

void Grava(data::TDatabase& db, const TDestinado& d, rtl::TDateTime emissao) {
  Exec(db,
       "INSERT INTO ZELTA_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CODIGO_EMPRESA, NSU,"
       " CHAVE, ESPECIE, SITUACAO_NFE, IMPORTADA, NOTA_ENTRADA, TIPO_CONSULTA, DHEMI, SERIE, NNF,"
       " VALOR_TOTAL, CNPJ_EMITENTE, NOME_EMITENTE, CIENCIAOPERACAO_CONFIRMADA, XML_DOWNLOAD,"
       " XML_EXPORTADO, IGNORAR_IMPORTACAO, ARQUIVO_XML_INVALIDO, CHAVE_IMPORTADAMANUAL,"
       " WEBSERVICE_RETORNO, DATA_HORA_CRIACAO)"
       " VALUES (:I, :E, :NSU, :C, :ESP, :SIT, :IMP, :NOTA, :ESP, :D, '1', :N, :V, :CNPJ, :NOME,"
       " :CI, :X, :X, 0, 'N', 'N', :R, :D)",
       {{"I", d.id},
        {"E", d.empresa},
        {"NSU", d.id - 887000 + 4300000},
        {"C", d.chave},
        {"ESP", d.especie},
        {"SIT", d.situacao},
        {"IMP", d.notaEntrada.IsNull() ? 0 : 1},
        {"NOTA", d.notaEntrada},
        {"D", emissao},
        {"N", d.numero},
        {"V", d.valor},
        {"CNPJ", d.cnpj},
        {"NOME", d.nome},
        {"CI", d.ciencia ? "S" : "N"},
        {"X", d.xml.empty() ? "N" : "S"},
        {"R", d.retorno}});
  if (!d.xml.empty())
    Exec(db,
         "INSERT INTO ZELTA_FIS.MDE_XMLNFE (CHAVE, ID_MDECONSULTARETORNO, TIPO_CONSULTA,"
         " ARQUIVO_XML, ARQUIVO_ZIP_NOME) VALUES (:C, :I, :T, :X, :Z)",
         {{"C", d.chave},
          {"I", d.id},
          {"T", d.especie},
          {"X", d.xml},
          {"Z", std::string(d.especie == "NFE" ? "NFe" : "CTe") + d.chave + ".xml"}});
}

std::string Troca(std::string texto, const std::string& de, const std::string& para) {
  bool achou = false;
  for (std::size_t p = texto.find(de); p != std::string::npos;
       p = texto.find(de, p + para.size())) {
    texto.replace(p, de.size(), para);
    achou = true;
  }
  if (!achou) throw std::logic_error("XML de demonstração sem \"" + de + "\"");
  return texto;
}

// A transport-value guide of the carrier to company 1 (model 64), authorised: the national
// distribution hands it over beside the CT-e, but it is no freight bill to book.
std::string XmlGTVe(const std::string& chave, std::int64_t numero, rtl::TDateTime emissao) {
  const std::string cnpj = Cnpj("223334440001");
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><GTVeProc xmlns=\"http://www.portalfiscal.inf"
         ".br/cte\" versao=\"4.00\"><GTVe versao=\"4.00\"><infCte Id=\"CTe" +
         chave + "\" versao=\"4.00\"><ide><cUF>43</cUF><cCT>" + chave.substr(35, 8) +
         "</cCT><CFOP>5353</CFOP><natOp>TRANSPORTE DE VALORES</natOp><mod>64</mod><serie>1"
         "</serie><nCT>" +
         std::to_string(numero) + "</nCT><dhEmi>" + DataHora(emissao + 8.0 / 24) +
         "</dhEmi><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>" + chave.substr(43) +
         "</cDV><tpAmb>1</tpAmb><tpCTe>4</tpCTe><verProc>SERRA 3.0</verProc><cMunEnv>4314902"
         "</cMunEnv><xMunEnv>PORTO ALEGRE</xMunEnv><UFEnv>RS</UFEnv><modal>01</modal><tpServ>9"
         "</tpServ><indIEToma>1</indIEToma><dhSaidaOrig>" +
         DataHora(emissao + 9.0 / 24) + "</dhSaidaOrig><dhChegadaDest>" +
         DataHora(emissao + 11.0 / 24) +
         "</dhChegadaDest><toma><toma>1</toma></toma></ide><emit><CNPJ>" + cnpj +
         "</CNPJ><IE>0969876548</IE><xNome>" + kSerraGaucha + "</xNome></emit><rem><CNPJ>" +
         kCnpjEmpresa1 +
         "</CNPJ><IE>0960012346</IE><xNome>FRIGORIFICO VALE DO TAQUARI LTDA</xNome></rem><dest>"
         "<CNPJ>" +
         kCnpjEmpresa1 +
         "</CNPJ><IE>0960012346</IE><xNome>FRIGORIFICO VALE DO TAQUARI LTDA</xNome></dest>"
         "<vPrest><vTPrest>350.00</vTPrest><vRec>350.00</vRec></vPrest><detGTV><infEspecie>"
         "<tpEspecie>1</tpEspecie><vEspecie>25000.00</vEspecie></infEspecie><qCarga>1.0000"
         "</qCarga><infVeiculo><placa>IXT4B21</placa><UF>RS</UF></infVeiculo></detGTV></infCte>"
         "</GTVe><protCTe versao=\"4.00\"><infProt><tpAmb>1</tpAmb><verAplic>RS20260301"
         "</verAplic><chCTe>" +
         chave + "</chCTe><dhRecbto>" + DataHora(emissao + 8.0 / 24) + "</dhRecbto><nProt>1432600" +
         chave.substr(34, 8) +
         "</nProt><cStat>100</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo></infProt>"
         "</protCTe></GTVeProc>";
}

std::string ChaveGTVe(std::int64_t numero, rtl::TDateTime emissao) {
  char corpo[48];
  std::snprintf(corpo, sizeof corpo, "43%s%s64001%09lld1%08lld",
                rtl::FormatDateTime("yymm", emissao).c_str(), Cnpj("223334440001").c_str(),
                static_cast<long long>(numero), static_cast<long long>(10000000 + numero));
  return ChaveComDigito(corpo);
}

TNFeXmlDemo NFe(std::int64_t numero, rtl::TDateTime emissao, std::int64_t embalagens,
                std::int64_t facas) {
  TNFeXmlDemo n;
  n.numero = numero;
  n.emissao = emissao;
  n.itens = {{"5001", "", "EMBALAGEM PLASTICA A VACUO 30X40", "UN", embalagens, 125},
             {"5003", "", "FACA DE DESOSSA 6 POL.", "UN", facas, 4590}};
  // Paid in one instalment a month on: the booked note's payable.
  n.dups = {{"001", emissao + 30, n.TotalCentavos()}};
  return n;
}

// Company 1's addressed NF-e by number, as the tab and the demo's tax authority hold them.
TNFeXmlDemo NFeDestinada(std::int64_t numero, rtl::TDateTime hoje) {
  switch (numero) {
    case 72001: return NFe(numero, hoje, 100, 4);
    case 72006: return NFe(numero, hoje, 200, 6);
    case 72007: return NFe(numero, hoje, 80, 2);
    case 72008: return NFe(numero, hoje, 60, 1);
    default: return NFe(numero, hoje, 120 + 10 * (numero % 10), 6);
  }
}
std::string Xml310(const TNFeXmlDemo& n) {
  return AssinaDocumentoFornecedorDemo(Troca(n.Texto(), "versao=\"4.00\"", "versao=\"3.10\""));
}

TDestinado Destinado(std::int64_t id, const std::string& chave, const char* especie,
                     std::int64_t numero, std::int64_t centavos) {
  const bool nfe = std::string(especie) == "NFE";
  TDestinado d;
  d.id = id;
  d.chave = chave;
  d.especie = especie;
  d.numero = numero;
  d.valor = centavos / 100.0;
  d.cnpj = Cnpj(nfe ? "112223330001" : "223334440001");
  d.nome = nfe ? kFrigomaq : kSerraGaucha;
  return d;
}
TDestinado DestinadoNFe(std::int64_t id, const TNFeXmlDemo& n) {
  return Destinado(id, n.Chave(), "NFE", n.numero, n.TotalCentavos());
}
TDestinado DestinadoCTe(std::int64_t id, const TCTeXmlDemo& c) {
  return Destinado(id, c.Chave(), "CTE", c.numero, c.valorCentavos);
}

// Company 1's documents, one per state of the legend and of the import's refusals.
void DestinadosEmpresa1(data::TDatabase& db, rtl::TDateTime agora) {
  const rtl::TDateTime hoje = rtl::DateOf(agora);
  // The events a quarter of an hour ago, the confirmation after the acknowledgement.
  const rtl::TDateTime antes = agora - 15.0 / 1440;
  const rtl::TDateTime depois = agora - 5.0 / 1440;

  // The company's earlier documents were never manifested: they read pending too.
  Exec(db,
       "UPDATE ZELTA_FIS.MDE_CONSULTARETORNO M SET CIENCIAOPERACAO_CONFIRMADA = 'N'"
       " WHERE M.CODIGO_EMPRESA = 1 AND M.CIENCIAOPERACAO_CONFIRMADA IS NULL AND NOT EXISTS"
       " (SELECT 1 FROM ZELTA_NFE.HISTORICO_MANIFESTO H WHERE H.CHAVE_ACESSO = M.CHAVE)");
  // Pending: nothing sent yet.
  Grava(db, DestinadoNFe(kDestinadoPendenteDemo, NFeDestinada(72001, hoje)), hoje);
  // Acknowledged; confirmed after the acknowledgement; unknown; not performed.
  struct TManifestado {
    std::int64_t id, numero;
    std::vector<const char*> eventos;
  };
  for (const TManifestado& m : {TManifestado{kDestinadoCienciaDemo, 72002, {"2"}},
                                TManifestado{kDestinadoConfirmadoDemo, 72003, {"2", "1"}},
                                TManifestado{kDestinadoDesconhecidoDemo, 72004, {"3"}},
                                TManifestado{kDestinadoNaoRealizadoDemo, 72005, {"4"}}}) {
    TDestinado d = DestinadoNFe(m.id, NFeDestinada(m.numero, hoje));
    d.ciencia = true;
    Grava(db, d, hoje);
    rtl::TDateTime quando = antes;
    for (const char* e : m.eventos) {
      Evento(db, d.chave, e, quando);
      quando = depois;
    }
  }
  // Downloaded after the acknowledgement: the whole document, ready for "&Gerar Nota Entrada".
  {
    const TNFeXmlDemo n = NFeDestinada(72006, hoje);
    TDestinado d = DestinadoNFe(kDestinadoBaixadoDemo, n);
    d.ciencia = true;
    d.xml = n.Xml();
    d.retorno = std::string("Download NFe gerado a partir da importação");
    Grava(db, d, hoje);
    Evento(db, d.chave, "2", antes);
  }
  // The carrier's CT-e: one downloaded whose service the company disagreed with, one pending.
  TCTeXmlDemo frete;
  frete.numero = 72051;
  frete.emissao = hoje;
  frete.valorCentavos = 36500;
  frete.chavesNFe = {NFeDestinada(72006, hoje).Chave()};
  {
    TDestinado d = DestinadoCTe(kDestinadoCTeBaixadoDemo, frete);
    d.valor = rtl::Variant();
    d.ciencia = true;
    d.xml = frete.Xml();
    Grava(db, d, hoje);
    Evento(db, d.chave, "X", depois);
  }
  TCTeXmlDemo pendente = frete;
  pendente.numero = 72052;
  pendente.valorCentavos = 41250;
  Grava(db, DestinadoCTe(kDestinadoCTePendenteDemo, pendente), hoje);
  // A transport-value guide, downloaded, without events (it takes no disagreement): the import
  // turns it away.
  {
    TDestinado d = Destinado(kDestinadoGTVeDemo, ChaveGTVe(72061, hoje), "CTE", 72061, 0);
    d.valor = rtl::Variant();
    d.ciencia = true;
    d.xml = XmlGTVe(d.chave, 72061, hoje);
    Grava(db, d, hoje);
  }
  // An NF-e of the old layout 3.10, downloaded: the import takes layout 4.00 only.
  {
    const TNFeXmlDemo n = NFeDestinada(72007, hoje);
    TDestinado d = DestinadoNFe(kDestinadoVersao310Demo, n);
    d.ciencia = true;
    d.xml = Xml310(n);
    Grava(db, d, hoje);
    Evento(db, d.chave, "2", antes);
  }
  // Cancelled by its issuer after the acknowledgement.
  {
    TDestinado d = DestinadoNFe(kDestinadoCanceladoDemo, NFeDestinada(72008, hoje));
    d.situacao = "CANCELADA";
    d.ciencia = true;
    Grava(db, d, hoje);
    Evento(db, d.chave, "2", antes);
  }
}

// The inbound note the booking of a platform CT-e leaves: the carriage as its one item, its
// payable worth the bill.
std::int64_t NotaMultiCTe(data::TDatabase& db, const TCTeXmlDemo& c, rtl::TDateTime hoje) {
  const std::int64_t nota = NextVal(db, "ZELTA_MAT.SQ_NOTA_ENTRADA");
  const double valor = c.valorCentavos / 100.0;
  const int categoria = static_cast<int>(
      Scalar(db, "SELECT MULTICTE_CATEGORIA FROM ZELTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :E",
             {{"E", kEmpresaMultiCTeDemo}})
          .AsInteger());
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
       " CODIGO_FORNECEDOR, NOTA_ENTRADA, SERIE, ESPECIE, DATA_EMISSAO, DATA_ENTRADA, DATA_LIVRO,"
       " TOTAL_PRODUTOS, VALOR_TOTAL, DESCONTOS, DESPESAS_ACESSORIAS, FRETE, VALOR_IPI,"
       " SUBSTITUICAO_ICMS, VALOR_SERVICO, SENHA, ORIGEM, CONFERIDA, SITUACAO,"
       " SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_INDICE, ID_MODELO_DOCUMENTO_EFD, CHAVE_ACESSO_NFE,"
       " TIPO_FRETE, IMPORTADA, USUARIO, UF, CODIGO_PAIS)"
       " VALUES (:K, :E, :F, :N, '1', 'CTe', :D, :D, :D, 0, :V, 0, 0, 0, 0, 0, 0,"
       " ZELTA_MAT.SQ_SENHA_NOTA.NEXTVAL, 'M', 'N', 'A', :CAT, 1,"
       " (SELECT MIN(ID_MODELO_DOCUMENTO_EFD) FROM ZELTA_FIS.MODELO_DOCUMENTO_EFD"
       "   WHERE CODIGO = '57'), :CH, 'C', 1, 'MSILVA', 'RS', 55)",
       {{"K", nota},
        {"E", kEmpresaMultiCTeDemo},
        {"F", kTransportadorEntradaDemo},
        {"N", c.numero},
        {"D", hoje},
        {"V", valor},
        {"CAT", categoria},
        {"CH", c.Chave()}});
  const double icms = static_cast<double>((c.valorCentavos * 12 + 50) / 100) / 100;
  Exec(db,
       "INSERT INTO ZELTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
       " CODIGO_MATERIAL, DESCRICAO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO,"
       " VALOR_TOTAL, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO_ICMS, ALIQUOTA_ICMS, VALOR_ICMS,"
       " DESCONTO_NOTA, DESPESAS_ACESSORIAS, VALOR_DESCONTO_ITEM, CODIGO_ALMOXARIFADO, ICMS,"
       " VALOR_ICMS_NFE, QUANTIDADE_UND, QUANTIDADE_CONVERSAO, VALOR_UNITARIO_ITEM,"
       " VALOR_MERCADORIA, ACRESCIMO_NOTA, TRIBUTACAO_ALTERADA_MANUAL,"
       " CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_IPI, SITUACAO_TRIBUTARIA_PIS)"
       " VALUES (ZELTA_MAT.SQ_ITEM_ENTRADA.NEXTVAL, :N, 5002, 'FRETE SOBRE VENDAS', 'UN', 1, :V,"
       " :V, 1352, :V, 12, :I, 0, 0, 0, :ALM, 12, :I, 1, 1, :V, :V, 0, 0, '000', '049', '70')",
       {{"N", nota}, {"V", valor}, {"I", icms}, {"ALM", kAlmoxarifadoMultiCTeDemo}});
  Exec(
      db,
      "INSERT INTO ZELTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA,"
      " CODIGO_EMPRESA_LOCAL, NUMERO_TITULO, NUMERO_TITULO_BANCO, VALOR, CODIGO_FORNECEDOR,"
      " DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, SEQUENCIAL_ESPECIE_TITULO,"
      " ORIGEM, USUARIO_CRIACAO, CODIGO_USUARIO, CODIGO_INDICE, SITUACAO_APROVACAO,"
      " MODALIDADE_PAGAMENTO, TIPO_DESCONTO, MULTA, MORA_DIARIA, DESCONTO, ABATIMENTO,"
      " DESPESAS, SEQUENCIAL_NOTA_ENTRADA, DATA_CRIACAO)"
      " VALUES (:K, :E, :E, :NUM, '.', :V, :F, :D, :VE, :VE, (SELECT MIN(SEQUENCIAL_ESPECIE_TITULO)"
      " FROM ZELTA_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = 'DUP'), 'E', 'MSILVA', 1, 1, 'P',"
      " '00', 'P', 0, 0, 0, 0, 0, :N, :D)",
      {{"K", kTituloMultiCTeDemo},
       {"E", kEmpresaMultiCTeDemo},
       {"NUM", std::to_string(c.numero) + "/1"},
       {"V", valor},
       {"F", kTransportadorEntradaDemo},
       {"D", hoje},
       {"VE", hoje + 30},
       {"N", nota}});
  return nota;
}

// Company 96's platform CT-e of a load delivered the day before.
void MultiCTeEmpresa96(data::TDatabase& db, rtl::TDateTime hoje) {
  // The complementary CT-e are booked in a category of their own, set up as the regular one.
  Exec(db,
       "INSERT INTO ZELTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO,"
       " ATUALIZA_ESTOQUE_ENTRADA, ID_MODELO_DOCUMENTO_EFD, IMPRIME_NOTA, IMPRIME_NOTA_DEVOLUCAO,"
       " ATIVA, DEVOLUCAO, FRETE, OBRIGATORIO_ORDEM_COMPRA, CONTRATO_DESPESA,"
       " UTILIZA_PERMISSAO_USUARIO, PERMITIR_DIGITACAO_MANUAL, SEQUENCIAL_ESPECIE_TITULO,"
       " TIPO_FRETE, LIVRO_FISCAL)"
       " SELECT :N, 'FRETES COMPLEMENTARES SOBRE VENDAS - MULTI CTE', ATUALIZA_ESTOQUE_ENTRADA,"
       " ID_MODELO_DOCUMENTO_EFD, IMPRIME_NOTA, IMPRIME_NOTA_DEVOLUCAO, ATIVA, DEVOLUCAO, FRETE,"
       " OBRIGATORIO_ORDEM_COMPRA, CONTRATO_DESPESA, UTILIZA_PERMISSAO_USUARIO,"
       " PERMITIR_DIGITACAO_MANUAL, SEQUENCIAL_ESPECIE_TITULO, TIPO_FRETE, LIVRO_FISCAL"
       " FROM ZELTA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA ="
       " (SELECT MULTICTE_CATEGORIA FROM ZELTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :E)",
       {{"N", kCategoriaMultiCTeComplementarDemo}, {"E", kEmpresaMultiCTeDemo}});
  Exec(db, "UPDATE ZELTA_VEN.PARAMETROS SET MULTICTE_COMP_CATEGORIA = :C WHERE CODIGO_EMPRESA = :E",
       {{"C", kCategoriaMultiCTeComplementarDemo}, {"E", kEmpresaMultiCTeDemo}});
  // The company's own supplies warehouse holds the freight material, so a booked CT-e's item
  // enters there rather than in company 1's.
  for (const char* tabela : {"ZELTA_MAT.ALMOXARIFADO", "ZELTA_MAT.V_ALMOXARIFADO"})
    Exec(db,
         std::string("INSERT INTO ") + tabela +
             " (CODIGO_ALMOXARIFADO, DESCRICAO, CODIGO_EMPRESA)"
             " VALUES (:A, 'ALMOXARIFADO DE INSUMOS VENANCIO AIRES', :E)",
         {{"A", kAlmoxarifadoMultiCTeDemo}, {"E", kEmpresaMultiCTeDemo}});
  Exec(db,
       "INSERT INTO ZELTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO)"
       " VALUES (5002, :A, 1)",
       {{"A", kAlmoxarifadoMultiCTeDemo}});
  // What an unattended booking maps the carriage to in either category: the freight material,
  // the industry's freight operation and the tax situations as the carrier gives them. The
  // newest layouts book a CT-e as one freight row, the older ones a row per value component.
  for (const char* categoria :
       {"(SELECT MULTICTE_CATEGORIA FROM ZELTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :E)",
        "(SELECT MULTICTE_COMP_CATEGORIA FROM ZELTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :E)"}) {
    const hostdb::Binds e = {{"E", kEmpresaMultiCTeDemo}};
    Exec(db,
         std::string("INSERT INTO ZELTA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE,"
                     " SEQUENCIAL_CATEGORIA_ENTRADA, MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL,"
                     " UNIDADE_MEDIDA, CST_ICMS, ALIQUOTA_ICMS, CST_IPI, CST_PIS_COFINS)"
                     " SELECT ZELTA_MAT.SQ_PARAMETRO_IMPORT_XML_CTE.NEXTVAL, ") +
             categoria + ", 'frete', 5002, 'UN', '000', 12, '049', '50' FROM DUAL",
         e);
    Exec(db,
         std::string("INSERT INTO ZELTA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE,"
                     " SEQUENCIAL_CATEGORIA_ENTRADA, MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL,"
                     " UNIDADE_MEDIDA, CST_ICMS, ALIQUOTA_ICMS, CST_IPI, CST_PIS_COFINS)"
                     " SELECT ZELTA_MAT.SQ_PARAMETRO_IMPORT_XML_CTE.NEXTVAL, ") +
             categoria + ", 'FRETE PESO', 5002, 'UN', '000', 12, '049', '50' FROM DUAL",
         e);
    Exec(db,
         std::string("INSERT INTO ZELTA_MAT.DEPARA_NATUREZA_OPERACAO (ID_DEPARA_NATUREZA_OPERACAO,"
                     " SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_NATUREZA_OPERACAO_DE,"
                     " CODIGO_NATUREZA_OPERACAO_PARA)"
                     " SELECT ZELTA_MAT.SQ_DEPARA_NATUREZA_OPERACAO.NEXTVAL, ") +
             categoria + ", '5353', '1352' FROM DUAL",
         e);
    Exec(db,
         std::string("INSERT INTO ZELTA_MAT.DEPARA_SITUACAO_TRIBUTARIA (ID_DEPARA_ST,"
                     " SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_ST_DE, CODIGO_ST_PARA)"
                     " SELECT ZELTA_MAT.SQ_DEPARA_SITUACAO_TRIBUTARIA.NEXTVAL, ") +
             categoria + ", '000', '000' FROM DUAL",
         e);
  }

  const std::int64_t romaneio = NextVal(db, "ZELTA_VEN.SQ_ROMANEIO");
  Exec(db,
       "INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, DATA_SAIDA,"
       " SITUACAO, TRANSBORDO_CARGA, PLACA_VEICULO, UF_PLACA, CODIGO_MODALIDADE_FRETE, LIBERADO,"
       " NUMERO_LACRE, EXPEDIDO, OBSERVACOES, USUARIO_INCLUSAO, DATA_INCLUSAO)"
       " VALUES (:R, :E, :D, :D, 'A', 0, 'IXT4B21', 'RS', 0, 1, 'LC-96302', 1, :O, 'RSOUZA', :D)",
       {{"R", romaneio},
        {"E", kEmpresaMultiCTeDemo},
        {"D", hoje - 1},
        {"O", std::string(kObservacaoCargaCTeDevolvidosDemo)}});

  struct TItem {
    std::int64_t numero, protocolo, centavos;
    bool lancado;
  };
  for (const TItem& i : {TItem{72071, kProtocoloMultiCTeAbertoDemo, 61840, false},
                         TItem{72072, kProtocoloMultiCTeLancadoDemo, 52300, true}}) {
    const TCTeXmlDemo c = CTePlataformaDemo(i.numero, hoje, i.centavos);
    Exec(db,
         "INSERT INTO ZELTA_VEN.ITEM_MULTICTE (ID_ITEM_MULTICTE, SEQUENCIAL_ROMANEIO, INTEGRADO,"
         " CTE_SITUACAO, PROTOCOLO_INTEGRACAO, PROTOCOLO_INTEGRACAO_CARGA, CTE_XML,"
         " CTE_CHAVE_ACESSO, CTE_NUMERO, CTE_SERIE, CTE_DATA_EMISSAO, CTE_FINALIZADO)"
         " VALUES (:I, :R, 1, 'A', :P, 8813, :X, :C, :N, 1, :D, 0)",
         {{"I", ChaveLivre(db, "ZELTA_VEN.SQ_ITEM_MULTICTE", "ZELTA_VEN.ITEM_MULTICTE",
                           "ID_ITEM_MULTICTE")},
          {"R", romaneio},
          {"P", i.protocolo},
          {"X", XmlCTePlataformaDemo(c)},
          {"C", c.Chave()},
          {"N", i.numero},
          {"D", hoje}});
    if (!i.lancado) continue;
    // Booked: its intake row names the note, as the platform's booking writes it.
    TDestinado d = DestinadoCTe(kDestinadoMultiCTeLancadoDemo, c);
    d.empresa = kEmpresaMultiCTeDemo;
    d.ciencia = true;
    d.xml = XmlCTePlataformaDemo(c);
    d.notaEntrada = NotaMultiCTe(db, c, hoje);
    d.retorno = std::string("Inserção Multi Cte");
    Grava(db, d, hoje);
  }
  // A complementary CT-e of the same load, its intake row written when the platform returned it.
  const TCTeXmlDemo comp = CTePlataformaDemo(72073, hoje, 8750);
  Exec(db,
       "INSERT INTO ZELTA_VEN.MULTICTE_COMPLEMENTAR (ID_MULTICTE_COMPLEMENTAR, CODIGO_EMPRESA,"
       " PROTOCOLO_INTEGRACAO, INTEGRADO, CTE_NUMERO, CTE_SERIE, CTE_CHAVE_ACESSO,"
       " CTE_DATA_EMISSAO, CTE_SITUACAO, CTE_XML, CTE_FINALIZADO)"
       " VALUES (:I, :E, :P, 1, :N, 1, :C, :D, 'A', :X, 0)",
       {{"I", ChaveLivre(db, "ZELTA_VEN.SQ_MULTICTE_COMPLEMENTAR",
                         "ZELTA_VEN.MULTICTE_COMPLEMENTAR", "ID_MULTICTE_COMPLEMENTAR")},
        {"E", kEmpresaMultiCTeDemo},
        {"P", kProtocoloMultiCTeComplementarDemo},
        {"N", comp.numero},
        {"C", comp.Chave()},
        {"D", hoje},
        {"X", XmlCTePlataformaDemo(comp)}});
  TDestinado d = DestinadoCTe(kDestinadoMultiCTeComplementarDemo, comp);
  d.empresa = kEmpresaMultiCTeDemo;
  d.ciencia = true;
  d.xml = XmlCTePlataformaDemo(comp);
  Grava(db, d, hoje);
}

}  // namespace

TCTeXmlDemo CTePlataformaDemo(std::int64_t numero, rtl::TDateTime emissao, std::int64_t centavos,
                              const std::string& versao) {
  TCTeXmlDemo c;
  c.versao = versao;
  c.numero = numero;
  c.emissao = emissao;
  c.valorCentavos = centavos;
  return c;
}

std::string XmlCTePlataformaDemo(const TCTeXmlDemo& c) {
  return AssinaDocumentoFornecedorDemo(Troca(c.Texto(),
               std::string("<dest><CNPJ>") + kCnpjEmpresa1 +
                   "</CNPJ><IE>0960012346</IE><xNome>FRIGORIFICO VALE DO TAQUARI LTDA</xNome>",
               std::string("<dest><CNPJ>") + kCnpjEmpresa96 +
                   "</CNPJ><IE>1190123450</IE><xNome>FRIGORIFICO VALE DO TAQUARI LTDA - FILIAL "
                   "VENANCIO AIRES</xNome>"));
}

void CriaDestinadosDemo(data::TDatabase& db) {
  DestinadosEmpresa1(db, db.Now());
  MultiCTeEmpresa96(db, rtl::DateOf(db.Now()));
}

std::string XmlNFeDestinadaDemo(std::int64_t numero, rtl::TDateTime dia) {
  if (numero < 72001 || numero > 72008) return "";
  const TNFeXmlDemo n = NFeDestinada(numero, rtl::DateOf(dia));
  return numero == 72007 ? Xml310(n) : n.Xml();
}

}  // namespace hostdb
