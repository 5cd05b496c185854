#include "hostdb/standins/StandInsNFe.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "hostdb/standins/NumeracaoNotaSaida.h"
#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"

namespace hostdb {

namespace {

std::string Texto(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}

std::string Digitos(const std::string& s) {
  std::string r;
  for (char c : s)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

// The authority's numeric code of each state.
int CodigoUF(const std::string& uf) {
  static const std::map<std::string, int> codigos = {
      {"RO", 11}, {"AC", 12}, {"AM", 13}, {"RR", 14}, {"PA", 15}, {"AP", 16}, {"TO", 17},
      {"MA", 21}, {"PI", 22}, {"CE", 23}, {"RN", 24}, {"PB", 25}, {"PE", 26}, {"AL", 27},
      {"SE", 28}, {"BA", 29}, {"MG", 31}, {"ES", 32}, {"RJ", 33}, {"SP", 35}, {"PR", 41},
      {"SC", 42}, {"RS", 43}, {"MS", 50}, {"MT", 51}, {"GO", 52}, {"DF", 53}};
  auto it = codigos.find(uf);
  return it == codigos.end() ? 0 : it->second;
}

// Check digit of the access key: weights 2 to 9 from the right, remainder 0 or 1 gives 0.
char DigitoChave(const std::string& chave43) {
  int soma = 0, peso = 2;
  for (auto it = chave43.rbegin(); it != chave43.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int resto = soma % 11;
  return static_cast<char>('0' + (resto < 2 ? 0 : 11 - resto));
}

std::string Zeros(std::int64_t n, int largura) {
  char b[32];
  std::snprintf(b, sizeof b, "%0*lld", largura, static_cast<long long>(n));
  return b;
}

double Arredonda2(double v) {
  return std::round(v * 100.0) / 100.0;
}

rtl::Variant Nulo(const std::string& s) {
  return s.empty() ? rtl::Variant() : rtl::Variant(s);
}

// What an NF-e item is made of, per shipped item of the invoice; PRODUTO is null when the item's
// product is not registered.
std::string SelecaoItens(const char* filtro) {
  return std::string(
             "SELECT I.ID_ITEM_SAIDA_PRODUTO, I.SEQUENCIAL_PRODUTO, P.SEQUENCIAL_PRODUTO PRODUTO,"
             "       P.CODIGO_PRODUTO,"
             "       P.CODIGO_MATERIAL,"
             "       NVL(P.DESCRICAO_FATURAMENTO, P.DESCRICAO) DESCRICAO,"
             "       NVL(P.NCM, '02023000') NCM,"
             // An item billed by weight ('P') goes out in kilos, one counted in units ('U') in
             // its units, as the invoice values them; an item of neither kind by its net weight.
             "       CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN 'KG'"
             "            WHEN I.TIPO_UNIDADE_MEDIDA = 'U'"
             "              THEN NVL(I.CODIGO_UNIDADE_MEDIDA, NVL(P.CODIGO_UNIDADE_MEDIDA, 'UN'))"
             "            ELSE NVL(P.CODIGO_UNIDADE_MEDIDA, NVL(I.CODIGO_UNIDADE_MEDIDA, 'KG'))"
             "       END UNIDADE,"
             "       CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN NVL(I.PESO, I.QUANTIDADE)"
             "            WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE"
             "            ELSE NVL(I.PESO_LIQUIDO, I.QUANTIDADE) END QUANTIDADE,"
             "       NVL(I.VALOR_UNITARIO, 0) PRECO,"
             "       NVL(I.CODIGO_SITUACAO_TRIBUTARIA, '000') CST,"
             "       NVL(I.ALIQUOTA_ICMS, 0) ALIQUOTA,"
             "       NVL(I.VALOR_IPI, 0) VALOR_IPI, NS.CODIGO_NATUREZA_OPERACAO CFOP,"
             "       PE.PEDIDO_CLIENTE"
             "  FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I"
             "  LEFT JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
             "  JOIN ZELTA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA"
             "  LEFT JOIN ZELTA_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"
             " WHERE ") +
         filtro;
}

void ItemNaoEncontrado() {
  data::RaiseApplicationError(20002, "Item de nota de saída não encontrado.");
}

// Writes NF-e items from the current row of a SelecaoItens query; one prepared insert serves
// all the items of a run.
class GravaItens {
 public:
  explicit GravaItens(data::TDatabase& db) : insere_(&db) {
    insere_.SetSQLText(
        "INSERT INTO ZELTA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, NUMERO_ITEM,"
        " SEQUENCIAL_PRODUTO, CODIGO_MATERIAL, CODIGO_PRODUTO, DESCRICAO, NCM, CFOP,"
        " UNIDADE_MEDIDA, QUANTIDADE,"
        " VALOR_UNITARIO, VALOR_PRODUTO, UNIDADE_TRIBUTAVEL, QUANTIDADE_TRIBUTAVEL,"
        " VALOR_UNITARIO_TRIBUTAVEL, NUMERO_PEDIDO_COMPRA, ORIGEM_MERCADORIA, CST_ICMS,"
        " MODALIDADE_BASE_ICMS, BASE_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, CST_IPI, CST_PIS,"
        " BASE_PIS, ALIQUOTA_PIS, VALOR_PIS, CST_COFINS, BASE_COFINS, ALIQUOTA_COFINS,"
        " VALOR_COFINS, ID_ITEM_SAIDA_PRODUTO)"
        " VALUES (ZELTA_NFE.SQ_ITEM_NOTA.NEXTVAL, :NOTA, :NUM, :PROD, :MAT, :COD, :DESCR, :NCM,"
        " :CFOP, :UN, :QTD, :PRECO, :VALOR, :UN, :QTD, :PRECO, :XPED, 0, :CST, 3, :BASE, :ALIQ,"
        " :ICMS, '53', '01', :VALOR, 1.65, :PIS, '01', :VALOR, 7.6, :COFINS, :SAIDA)");
  }

  void operator()(data::TQuery& q, std::int64_t nota, int numero) {
    if (q.FieldByName("PRODUTO")->IsNull()) ItemNaoEncontrado();
    const double quantidade = q.FieldByName("QUANTIDADE")->AsFloat();
    const double preco = q.FieldByName("PRECO")->AsFloat();
    const double valor = Arredonda2(quantidade * preco);
    const std::string cst = q.FieldByName("CST")->AsString();
    const double aliquota = q.FieldByName("ALIQUOTA")->AsFloat();
    // Deferred (051) and exempt situations carry no ICMS of their own.
    const bool tributado = cst == "000" || cst == "020" || cst == "010";
    const double base = tributado ? valor : 0;
    const double cfopBase = q.FieldByName("CFOP")->AsFloat();
    Define("NOTA", rtl::Variant(static_cast<long long>(nota)));
    Define("NUM", rtl::Variant(numero));
    Define("PROD", q.FieldByName("SEQUENCIAL_PRODUTO")->Value());
    Define("SAIDA", q.FieldByName("ID_ITEM_SAIDA_PRODUTO")->Value());
    // The item's material, by which its product's conservation and weights are found.
    Define("MAT", q.FieldByName("CODIGO_MATERIAL")->Value());
    Define("COD", q.FieldByName("CODIGO_PRODUTO")->Value());
    Define("DESCR", q.FieldByName("DESCRICAO")->Value());
    Define("NCM", q.FieldByName("NCM")->Value());
    Define("CFOP", rtl::Variant(static_cast<long long>(cfopBase)));
    Define("UN", q.FieldByName("UNIDADE")->Value());
    Define("QTD", rtl::Variant(quantidade));
    Define("PRECO", rtl::Variant(preco));
    Define("VALOR", rtl::Variant(valor));
    Define("XPED", q.FieldByName("PEDIDO_CLIENTE")->Value());
    Define("CST", rtl::Variant(cst));
    Define("BASE", rtl::Variant(base));
    Define("ALIQ", rtl::Variant(tributado ? aliquota : 0.0));
    Define("ICMS", rtl::Variant(Arredonda2(base * (tributado ? aliquota : 0.0) / 100.0)));
    Define("PIS", rtl::Variant(Arredonda2(valor * 0.0165)));
    Define("COFINS", rtl::Variant(Arredonda2(valor * 0.076)));
    insere_.ExecSQL();
  }

 private:
  void Define(const char* nome, const rtl::Variant& v) { insere_.ParamByName(nome)->SetValue(v); }
  data::TQuery insere_;
};

void GeraItem(data::TDatabase& db, std::int64_t nota, std::int64_t itemSaida, int numero) {
  data::TQuery q(&db);
  q.SetSQLText(SelecaoItens("I.ID_ITEM_SAIDA_PRODUTO = :I"));
  q.ParamByName("I")->SetAsInteger(itemSaida);
  q.Open();
  if (q.IsEmpty()) ItemNaoEncontrado();
  GravaItens grava(db);
  grava(q, nota, numero);
}

// An item of an invoice of another origin, taken again from the line it came from: the
// service lines of a manual invoice, the inbound items, the cattle of a producer's note (by
// species or described), a customer's return and a return to the supplier.
void GeraItemOrigem(data::TDatabase& db, std::int64_t nota, const std::string& origem,
                    std::int64_t item, int numero) {
  std::vector<const char*> fontes;
  if (origem == "A")
    fontes = {
        "SELECT CODIGO_PRODUTO CODIGO, DESCRICAO, CODIGO_UNIDADE_MEDIDA UNIDADE, QUANTIDADE,"
        " VALOR_UNITARIO, VALOR_TOTAL FROM ZELTA_MAT.ITEM_NOTA_SERVICO"
        " WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = :I"};
  if (origem == "ES")
    fontes = {
        "SELECT TO_CHAR(I.CODIGO_MATERIAL) CODIGO, M.NOME DESCRICAO,"
        " M.CODIGO_UNIDADE_MEDIDA UNIDADE, I.QUANTIDADE,"
        " CASE WHEN NVL(I.QUANTIDADE, 0) = 0 THEN 0 ELSE I.VALOR_TOTAL / I.QUANTIDADE END"
        " VALOR_UNITARIO, I.VALOR_TOTAL FROM ZELTA_MAT.ITEM_ENTRADA I"
        " LEFT JOIN ZELTA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL"
        " WHERE I.SEQUENCIAL_ITEM_ENTRADA = :I"};
  const char* especie =
      "SELECT TO_CHAR(I.ID_ESPECIE_GADO) CODIGO, G.DESCRICAO, I.UNIDADE, I.QUANTIDADE,"
      " I.VALOR_UNITARIO, I.VALOR_TOTAL FROM ZELTA_PEC.ITEM_ESPECIE_NOTA I"
      " LEFT JOIN ZELTA_PEC.ESPECIE_GADO G ON G.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO"
      " WHERE I.ID_ITEM_ESPECIE_NOTA = :I";
  const char* descrito =
      "SELECT TO_CHAR(ID_ITEM_DESCRICAO_NOTA) CODIGO, DESCRICAO, UNIDADE, QUANTIDADE,"
      " VALOR_UNITARIO, VALOR_TOTAL_ITEM VALOR_TOTAL FROM ZELTA_PEC.ITEM_DESCRICAO_NOTA"
      " WHERE ID_ITEM_DESCRICAO_NOTA = :I";
  if (origem == "FEA") fontes = {especie};
  if (origem == "FEM") fontes = {descrito};
  if (origem == "FE") fontes = {especie, descrito};
  if (origem == "DS")
    fontes = {
        "SELECT P.CODIGO_PRODUTO CODIGO, NVL(P.DESCRICAO_FATURAMENTO, P.DESCRICAO) DESCRICAO,"
        " P.UNIDADE, I.QUANTIDADE, I.VALOR_UNITARIO,"
        " ROUND(NVL(I.QUANTIDADE, 0) * NVL(I.VALOR_UNITARIO, 0), 2) VALOR_TOTAL"
        " FROM ZELTA_VEN.DEVOLUCAO_CLIENTE_ITEM I"
        " LEFT JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
        " WHERE I.ID_DEVOLUCAO_CLIENTE_ITEM = :I"};
  if (origem == "DE")
    fontes = {
        "SELECT TO_CHAR(ID_ITEM_NOTA_DEVOLUCAO) CODIGO, DESCRICAO, UNIDADE, QUANTIDADE,"
        " VALOR_UNITARIO, VALOR_TOTAL FROM ZELTA_PEC.ITEM_NOTA_DEVOLUCAO"
        " WHERE ID_ITEM_NOTA_DEVOLUCAO = :I"};
  for (const char* fonte : fontes) {
    data::TQuery q(&db);
    q.SetSQLText(fonte);
    q.ParamByName("I")->SetAsInteger(item);
    q.Open();
    if (q.IsEmpty()) continue;
    Exec(db,
         "INSERT INTO ZELTA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, NUMERO_ITEM,"
         " CODIGO_PRODUTO, DESCRICAO, UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO, VALOR_PRODUTO)"
         " VALUES (ZELTA_NFE.SQ_ITEM_NOTA.NEXTVAL, :N, :NUM, :C, :D, :U, :Q, :V, :T)",
         {{"N", nota},
          {"NUM", numero},
          {"C", q.FieldByName("CODIGO")->Value()},
          {"D", q.FieldByName("DESCRICAO")->Value()},
          {"U", q.FieldByName("UNIDADE")->Value()},
          {"Q", q.FieldByName("QUANTIDADE")->Value()},
          {"V", q.FieldByName("VALOR_UNITARIO")->Value()},
          {"T", q.FieldByName("VALOR_TOTAL")->Value()}});
    return;
  }
  data::RaiseApplicationError(
      20002, "Item " + std::to_string(item) + " da origem " + origem + " não encontrado.");
}

std::int64_t GerarNFe(data::TDatabase& db, std::int64_t sequencial) {
  data::TQuery n(&db);
  n.SetSQLText(
      "SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.CODIGO_EMPRESA, NS.NOTA_SAIDA, NS.ID_NOTA_FISCAL,"
      "       NS.SEQUENCIAL_PEDIDO, NS.SEQUENCIAL_CATEGORIA_PEDIDO, NVL(NS.SERIE, '1') SERIE,"
      "       NVL(NS.ESPECIE, 'NFE') ESPECIE,"
      "       NS.DATA_EMISSAO, NS.DATA_SAIDA, NVL(NS.FRETE, 0) FRETE,"
      "       NVL(NS.DESPESAS_ACESSORIAS, 0) DESPESAS, NS.OBSERVACOES_CORPO,"
      "       NS.OBSERVACOES_ADICIONAIS, NS.QUANTIDADE_VOLUMES, NS.ESPECIE_VOLUMES, NS.MARCA,"
      "       NS.PESO_BRUTO, NS.PESO_LIQUIDO, NS.TIPO_FRETE,"
      "       NVL(N.DESCRICAO, 'VENDA') NATUREZA,"
      "       E.CNPJ, E.RAZAO_SOCIAL, E.NOME_FANTASIA, E.ENDERECO E_ENDERECO, E.NUMERO E_NUMERO,"
      "       E.BAIRRO E_BAIRRO, E.CIDADE E_CIDADE, E.UF E_UF, E.CEP E_CEP, E.FONE E_FONE,"
      "       E.INSCRICAO_ESTADUAL E_IE, NVL(E.CODIGO_MUNICIPIO, 4311403) E_MUN,"
      "       NVL(PV.REGIME_TRIBUTARIO, 3) CRT,"
      "       D.ID_ENTIDADE, D.TIPO_PESSOA D_TIPO, D.CPF_CNPJ D_DOC, D.NOME D_NOME,"
      // An entity without an address of its own takes its client registration's.
      "       NVL(D.ENDERECO, CL.ENDERECO) D_ENDERECO, NVL(D.NUMERO, CL.NUMERO) D_NUMERO,"
      "       NVL(D.BAIRRO, CL.BAIRRO) D_BAIRRO, NVL(D.CIDADE, CL.CIDADE) D_CIDADE,"
      "       NVL(D.UF, CL.UF) D_UF, NVL(D.CEP, CL.CEP) D_CEP, D.FONE D_FONE, D.RG_INSCRICAO D_IE,"
      "       NVL(D.CODIGO_MUNICIPIO, 4307807) D_MUN,"
      "       T.CGC T_DOC, T.RAZAO_SOCIAL T_NOME, T.INSCRICAO_ESTADUAL T_IE, T.ENDERECO T_END,"
      "       T.CIDADE T_CIDADE, T.UF T_UF, R.PLACA_VEICULO, NVL(R.UF_PLACA, 'RS') UF_PLACA"
      "  FROM ZELTA_MAT.NOTA_SAIDA NS"
      "  JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA"
      "  LEFT JOIN ZELTA_VEN.PARAMETROS PV ON PV.CODIGO_EMPRESA = NS.CODIGO_EMPRESA"
      "  LEFT JOIN ZELTA_MAT.NATUREZA_OPERACAO N"
      "         ON N.CODIGO_NATUREZA_OPERACAO = NS.CODIGO_NATUREZA_OPERACAO"
      "  LEFT JOIN ZELTA_VEN.ENTIDADE D ON D.ID_ENTIDADE = NS.CODIGO_CLIENTE"
      "  LEFT JOIN ZELTA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"
      "  LEFT JOIN ZELTA_VEN.TRANSPORTADORA T"
      "         ON T.SEQUENCIAL_TRANSPORTADORA = NS.SEQUENCIAL_TRANSPORTADORA"
      "  LEFT JOIN ZELTA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO"
      " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :S");
  n.ParamByName("S")->SetAsInteger(sequencial);
  n.Open();
  if (n.IsEmpty()) data::RaiseApplicationError(20002, "Nota de saída não encontrada.");
  auto campo = [&](const char* nome) { return n.FieldByName(nome)->Value(); };
  auto texto = [&](const char* nome) { return Texto(campo(nome)); };

  std::int64_t nota = campo("ID_NOTA_FISCAL").IsNull() ? 0 : campo("ID_NOTA_FISCAL").AsInteger();
  if (nota == 0) {
    nota = NextVal(db, "ZELTA_NFE.SQ_NOTA_FISCAL");
    Exec(db, "INSERT INTO ZELTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO) VALUES (:I, 'D')",
         {{"I", nota}});
    Exec(db, "UPDATE ZELTA_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL = :I WHERE SEQUENCIAL_NOTA_SAIDA = :S",
         {{"I", nota}, {"S", sequencial}});
  }
  // Generated again from the note: the old items and billing go.
  for (const char* tabela :
       {"ZELTA_NFE.ITEM_NOTA", "ZELTA_NFE.NOTA_FISCAL_FATURA", "ZELTA_NFE.NOTA_FISCAL_DUPLICATA"})
    Exec(db, std::string("DELETE FROM ") + tabela + " WHERE ID_NOTA_FISCAL = :I", {{"I", nota}});

  // A note not numbered yet takes the next number of its company, species and series, and the
  // NF-e the same.
  std::int64_t numero = campo("NOTA_SAIDA").IsNull() ? 0 : campo("NOTA_SAIDA").AsInteger();
  if (numero == 0) {
    numero = ProximoNumeroNotaSaida(db, campo("CODIGO_EMPRESA"), campo("ESPECIE"), campo("SERIE"));
    Exec(
        db,
        "UPDATE ZELTA_MAT.NOTA_SAIDA SET NOTA_SAIDA = :NUM, ESPECIE = :ESP, SERIE = :SERIE"
        " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
        {{"NUM", numero}, {"ESP", campo("ESPECIE")}, {"SERIE", campo("SERIE")}, {"S", sequencial}});
  }
  const rtl::TDateTime emissao =
      campo("DATA_EMISSAO").IsNull() ? db.Now() : campo("DATA_EMISSAO").AsDateTime();
  const std::string uf = texto("E_UF");
  const std::string cnpj = Digitos(texto("CNPJ"));
  const std::string serie = texto("SERIE");
  const std::string codigoNumerico = Zeros((nota * 7919 + 13) % 100000000, 8);
  const std::string chave = ChaveAcessoNFe(uf, emissao, cnpj, serie, numero, codigoNumerico);

  const std::string dUf = texto("D_UF");
  const bool exterior = dUf == "EX";
  const std::string dDoc = Digitos(texto("D_DOC"));
  const int idDestino = exterior ? 3 : (dUf == uf ? 1 : 2);
  const std::string tipoFrete = texto("TIPO_FRETE");
  // C (CIF) by the emitter, F (FOB) by the recipient, anything else without transport.
  const int modalidade = tipoFrete == "C" ? 0 : tipoFrete == "F" ? 1 : 9;
  Exec(
      db,
      "UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'D', CODIGO_EMPRESA = :EMP,"
      " TIPO_DOCUMENTO = 1, SEQUENCIAL_NOTA = :S, ORIGEM = 'A', ESPECIE = 'NFE', SERIE = :SERIE,"
      " NUMERO_DOCUMENTO = :NUM, CHAVE_ACESSO = :CHAVE, CODIGO_NUMERICO = :CNF,"
      " DATA_CRIACAO = NVL(DATA_CRIACAO, SYSDATE), DATA_EMISSAO = :EMISSAO,"
      " DATA_SAIDA_ENTRADA = :SAIDA, ID_ENTIDADE_DESTINATARIO = :DEST,"
      " SEQUENCIAL_PEDIDO = :PED, CATEGORIA = :CAT, FORMA_EMISSAO = NVL(FORMA_EMISSAO, 1),"
      " NATUREZA_OPERACAO = :NATOP, MODELO = '55', FINALIDADE_EMISSAO = NVL(FINALIDADE_EMISSAO, 1),"
      " ID_DESTINO = :IDDEST, CONSUMIDOR_FINAL = :FINAL,"
      " EMIT_CPF_CNPJ = :ECNPJ, EMIT_RAZAO_SOCIAL = :ERAZAO, EMIT_NOME_FANTASIA = :EFANT,"
      " EMIT_ENDERECO = :EEND, EMIT_NUMERO = NVL(:ENUM, 'S/N'), EMIT_BAIRRO = :EBAIRRO,"
      " EMIT_CODIGO_MUNICIPIO = :EMUN, EMIT_CIDADE = :ECID, EMIT_UF = :EUF,"
      " EMIT_CODIGO_UF = :ECUF, EMIT_CEP = :ECEP, EMIT_FONE = :EFONE, EMIT_IE = :EIE,"
      " EMIT_CRT = :CRT,"
      " DEST_CPF_CNPJ = :DDOC, DEST_ID_ESTRANGEIRO = :DEST_EX, DEST_NOME = :DNOME,"
      " DEST_ENDERECO = :DEND, DEST_NUMERO = NVL(:DNUM, 'S/N'), DEST_BAIRRO = :DBAIRRO,"
      " DEST_CODIGO_MUNICIPIO = :DMUN, DEST_CIDADE = :DCID, DEST_UF = :DUF, DEST_CEP = :DCEP,"
      " DEST_CODIGO_PAIS = :DPAIS, DEST_PAIS = :DXPAIS, DEST_FONE = :DFONE,"
      " DEST_IND_IE = :DINDIE, DEST_IE = :DIE, DEST_EMAIL = (SELECT MIN(EMAIL)"
      "   FROM ZELTA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = :DEST AND TIPO_MAIL = 'FA'),"
      " VALOR_FRETE = :FRETE, VALOR_OUTRAS_DESPESAS = :DESP, VALOR_DESCONTO = 0,"
      " MODALIDADE_FRETE = :MODFRETE, TRANSP_CPF_CNPJ = :TDOC, TRANSP_NOME = :TNOME,"
      " TRANSP_IE = :TIE, TRANSP_ENDERECO = :TEND, TRANSP_CIDADE = :TCID, TRANSP_UF = :TUF,"
      " PLACA_VEICULO = :PLACA, UF_PLACA = :UFPLACA, QUANTIDADE_VOLUMES = :VOL,"
      " ESPECIE_VOLUMES = :ESP, MARCA_VOLUMES = :MARCA, PESO_BRUTO = :PB, PESO_LIQUIDO = :PL,"
      " INFORMACOES_COMPLEMENTARES = :INFCPL, INFORMACOES_FISCO = :INFFISCO"
      " WHERE ID_NOTA_FISCAL = :I",
      {{"EMP", campo("CODIGO_EMPRESA")},
       {"S", sequencial},
       {"SERIE", serie},
       {"NUM", numero},
       {"CHAVE", chave},
       {"CNF", codigoNumerico},
       {"EMISSAO", emissao},
       {"SAIDA", campo("DATA_SAIDA").IsNull() ? rtl::Variant(emissao) : campo("DATA_SAIDA")},
       {"DEST", campo("ID_ENTIDADE")},
       {"PED", campo("SEQUENCIAL_PEDIDO")},
       {"CAT", campo("SEQUENCIAL_CATEGORIA_PEDIDO")},
       {"NATOP", campo("NATUREZA")},
       {"IDDEST", idDestino},
       {"FINAL", texto("D_TIPO") == "F" ? 1 : 0},
       {"ECNPJ", cnpj},
       {"ERAZAO", campo("RAZAO_SOCIAL")},
       {"EFANT", campo("NOME_FANTASIA")},
       {"EEND", campo("E_ENDERECO")},
       {"ENUM", campo("E_NUMERO")},
       {"EBAIRRO", campo("E_BAIRRO")},
       {"EMUN", campo("E_MUN")},
       {"ECID", campo("E_CIDADE")},
       {"EUF", uf},
       {"ECUF", CodigoUF(uf)},
       {"ECEP", campo("E_CEP")},
       {"EFONE", campo("E_FONE")},
       {"EIE", campo("E_IE")},
       {"CRT", campo("CRT")},
       {"DDOC", exterior ? rtl::Variant() : Nulo(dDoc)},
       {"DEST_EX", exterior ? rtl::Variant(dDoc) : rtl::Variant()},
       {"DNOME", campo("D_NOME")},
       {"DEND", campo("D_ENDERECO")},
       {"DNUM", campo("D_NUMERO")},
       {"DBAIRRO", campo("D_BAIRRO")},
       {"DMUN", exterior ? rtl::Variant(9999999) : campo("D_MUN")},
       {"DCID", exterior ? rtl::Variant(std::string("EXTERIOR")) : campo("D_CIDADE")},
       {"DUF", dUf},
       {"DCEP", campo("D_CEP")},
       {"DPAIS", exterior ? 5860 : 1058},
       {"DXPAIS", std::string(exterior ? "PARAGUAI" : "BRASIL")},
       {"DFONE", campo("D_FONE")},
       {"DINDIE", exterior || texto("D_TIPO") == "F" ? 9 : 1},
       {"DIE", exterior || texto("D_TIPO") == "F" ? rtl::Variant() : campo("D_IE")},
       {"FRETE", campo("FRETE")},
       {"DESP", campo("DESPESAS")},
       {"MODFRETE", modalidade},
       {"TDOC", modalidade == 9 ? rtl::Variant() : Nulo(Digitos(texto("T_DOC")))},
       {"TNOME", modalidade == 9 ? rtl::Variant() : campo("T_NOME")},
       {"TIE", modalidade == 9 ? rtl::Variant() : campo("T_IE")},
       {"TEND", modalidade == 9 ? rtl::Variant() : campo("T_END")},
       {"TCID", modalidade == 9 ? rtl::Variant() : campo("T_CIDADE")},
       {"TUF", modalidade == 9 ? rtl::Variant() : campo("T_UF")},
       {"PLACA", modalidade == 9 ? rtl::Variant() : campo("PLACA_VEICULO")},
       {"UFPLACA", modalidade == 9 ? rtl::Variant() : campo("UF_PLACA")},
       {"VOL", campo("QUANTIDADE_VOLUMES")},
       {"ESP", campo("ESPECIE_VOLUMES")},
       {"MARCA", campo("MARCA")},
       {"PB", campo("PESO_BRUTO")},
       {"PL", campo("PESO_LIQUIDO")},
       {"INFCPL", campo("OBSERVACOES_CORPO")},
       {"INFFISCO", campo("OBSERVACOES_ADICIONAIS")},
       {"I", nota}});

  // Items in the note's order, each as GERAR_ITEM_NFE makes it, read in one pass.
  {
    data::TQuery itens(&db);
    itens.SetSQLText(SelecaoItens("I.SEQUENCIAL_NOTA_SAIDA = :S ORDER BY I.ID_ITEM_SAIDA_PRODUTO"));
    itens.ParamByName("S")->SetAsInteger(sequencial);
    itens.Open();
    GravaItens grava(db);
    int numeroItem = 0;
    for (; !itens.Eof(); itens.Next()) grava(itens, nota, ++numeroItem);
  }
  Exec(db,
       "UPDATE ZELTA_NFE.NOTA_FISCAL SET"
       " VALOR_PRODUTOS = (SELECT NVL(SUM(VALOR_PRODUTO), 0) FROM ZELTA_NFE.ITEM_NOTA"
       "                    WHERE ID_NOTA_FISCAL = :I),"
       " VALOR_BASE_ICMS = (SELECT NVL(SUM(BASE_ICMS), 0) FROM ZELTA_NFE.ITEM_NOTA"
       "                     WHERE ID_NOTA_FISCAL = :I),"
       " VALOR_ICMS = (SELECT NVL(SUM(VALOR_ICMS), 0) FROM ZELTA_NFE.ITEM_NOTA"
       "                WHERE ID_NOTA_FISCAL = :I),"
       " VALOR_PIS = (SELECT NVL(SUM(VALOR_PIS), 0) FROM ZELTA_NFE.ITEM_NOTA"
       "               WHERE ID_NOTA_FISCAL = :I),"
       " VALOR_COFINS = (SELECT NVL(SUM(VALOR_COFINS), 0) FROM ZELTA_NFE.ITEM_NOTA"
       "                  WHERE ID_NOTA_FISCAL = :I)"
       " WHERE ID_NOTA_FISCAL = :I",
       {{"I", nota}});
  Exec(db,
       "UPDATE ZELTA_NFE.NOTA_FISCAL SET VALOR_TOTAL = VALOR_PRODUTOS + NVL(VALOR_FRETE, 0)"
       " + NVL(VALOR_OUTRAS_DESPESAS, 0) + NVL(VALOR_IPI, 0) - NVL(VALOR_DESCONTO, 0)"
       " WHERE ID_NOTA_FISCAL = :I",
       {{"I", nota}});

  // Billing: the invoice record and one instalment per receivable title of the note.
  const rtl::Variant titulos = Scalar(db,
                                      "SELECT COUNT(*) FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER"
                                      " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                                      {{"S", sequencial}});
  if (titulos.AsInteger() > 0) {
    Exec(db,
         "INSERT INTO ZELTA_NFE.NOTA_FISCAL_FATURA (ID_NOTA_FISCAL, NUMERO_FATURA,"
         " VALOR_ORIGINAL, VALOR_DESCONTO, VALOR_LIQUIDO)"
         " SELECT ID_NOTA_FISCAL, TO_CHAR(NUMERO_DOCUMENTO), VALOR_TOTAL, 0, VALOR_TOTAL"
         "   FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :I",
         {{"I", nota}});
    data::TQuery t(&db);
    t.SetSQLText(
        "SELECT T.DATA_VENCIMENTO, T.VALOR FROM ZELTA_FIN.TITULO_RECEBER T"
        "  JOIN ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
        "    ON R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
        " WHERE R.SEQUENCIAL_NOTA_SAIDA = :S ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO");
    t.ParamByName("S")->SetAsInteger(sequencial);
    t.Open();
    int parcela = 0;
    for (; !t.Eof(); t.Next())
      Exec(db,
           "INSERT INTO ZELTA_NFE.NOTA_FISCAL_DUPLICATA (ID_NOTA_FISCAL_DUPLICATA,"
           " ID_NOTA_FISCAL, NUMERO, DATA_VENCIMENTO, VALOR)"
           " VALUES (ZELTA_NFE.SQ_NOTA_FISCAL_DUPLICATA.NEXTVAL, :I, :N, :D, :V)",
           {{"I", nota},
            {"N", ++parcela},
            {"D", t.FieldByName("DATA_VENCIMENTO")->Value()},
            {"V", t.FieldByName("VALOR")->Value()}});
  }
  return nota;
}

}  // namespace

int CodigoUFIbge(const std::string& uf) {
  return CodigoUF(uf);
}

char DigitoChaveAcesso(const std::string& chave43) {
  return DigitoChave(chave43);
}

std::string ChaveAcessoNFe(const std::string& uf, rtl::TDateTime emissao, const std::string& cnpj,
                           const std::string& serie, std::int64_t numero,
                           const std::string& codigoNumerico) {
  int ano = 0, mes = 0, dia = 0;
  rtl::DecodeDate(emissao, ano, mes, dia);
  const std::string doc = Digitos(cnpj), digitosSerie = Digitos(serie);
  const std::string chave43 = Zeros(CodigoUF(uf), 2) + Zeros(ano % 100, 2) + Zeros(mes, 2) +
                              Zeros(std::stoll(doc.empty() ? "0" : doc), 14) + "55" +
                              Zeros(std::stoll(digitosSerie.empty() ? "0" : digitosSerie), 3) +
                              Zeros(numero, 9) + "1" + codigoNumerico;
  return chave43 + DigitoChave(chave43);
}

std::int64_t GeraRegistrosNFe(data::TDatabase& db, std::int64_t sequencialNotaSaida) {
  return GerarNFe(db, sequencialNotaSaida);
}

void CriaRegistrosNFeDemo(data::TDatabase& db) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT NS.SEQUENCIAL_NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA NS"
      "  JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"
      " WHERE NF.CHAVE_ACESSO IS NULL AND NF.SITUACAO = 'D'"
      " ORDER BY NS.SEQUENCIAL_NOTA_SAIDA");
  q.Open();
  std::vector<std::int64_t> notas;
  for (; !q.Eof(); q.Next()) notas.push_back(q.Fields()[0]->AsInteger());
  q.Close();
  for (std::int64_t s : notas) {
    // A demo note billed without its shipped items gets its order's items, as billing would
    // have written them.
    if (Scalar(db,
               "SELECT COUNT(*) FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = :S",
               {{"S", s}})
            .AsInteger() == 0)
      Exec(db,
           "INSERT INTO ZELTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO,"
           " SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE,"
           " PESO_LIQUIDO, VALOR_UNITARIO, CODIGO_UNIDADE_MEDIDA, CODIGO_SITUACAO_TRIBUTARIA,"
           " ALIQUOTA_ICMS)"
           " SELECT ZELTA_VEN.SQ_ITEM_SAIDA_PRODUTO.NEXTVAL, NS.SEQUENCIAL_NOTA_SAIDA,"
           "        I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PRODUTO, I.QUANTIDADE,"
           "        NVL(I.QUANTIDADE_PESO, I.QUANTIDADE), I.VALOR_UNITARIO, 'KG', '000', 12"
           "   FROM ZELTA_MAT.NOTA_SAIDA NS"
           "   JOIN ZELTA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"
           "  WHERE NS.SEQUENCIAL_NOTA_SAIDA = :S",
           {{"S", s}});
    GerarNFe(db, s);
  }
}

void RegisterNFeStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& reg = db.StoredCode();
  reg.Register("ZELTA_NFE.PKG_NOTA_FISCAL.GERAR_NFE", [](data::StoredCall& c) {
    // (sequencial, origem, 1): an invoice generated again after its contingency send keeps
    // its situation, emission form and key, and the caller generates each item again.
    const bool regera = c.Count() >= 3 && !c.Arg(2).IsNull() && c.Arg(2).AsInteger() == 1;
    data::TDatabase& db = c.Database();
    // An invoice of another origin than a billed load keeps its header; its items are taken
    // again one by one.
    const std::string origem = c.Count() >= 2 ? Texto(c.Arg(1)) : std::string();
    if (regera && !origem.empty() && origem != "F") {
      const rtl::Variant id = Scalar(db,
                                     "SELECT MAX(ID_NOTA_FISCAL) FROM ZELTA_NFE.NOTA_FISCAL"
                                     " WHERE SEQUENCIAL_NOTA = :S AND ORIGEM = :O",
                                     {{"S", c.Arg(0)}, {"O", origem}});
      if (id.IsNull())
        data::RaiseApplicationError(
            20001, "Nota fiscal da origem " + origem + " " + Texto(c.Arg(0)) + " não encontrada.");
      Exec(db, "DELETE FROM ZELTA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL = :I", {{"I", id}});
      return id;
    }
    const rtl::Variant id = regera ? Scalar(db,
                                            "SELECT ID_NOTA_FISCAL FROM ZELTA_MAT.NOTA_SAIDA"
                                            " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                                            {{"S", c.Arg(0)}})
                                   : rtl::Variant();
    if (id.IsNull()) return rtl::Variant(GerarNFe(db, c.Arg(0).AsInteger()));
    data::TQuery antes(&db);
    antes.SetSQLText(
        "SELECT SITUACAO, FORMA_EMISSAO, CHAVE_ACESSO, CODIGO_NUMERICO, DATA_CONTINGENCIA,"
        "       JUSTIFICATIVA_CONTINGENCIA, ORIGEM FROM ZELTA_NFE.NOTA_FISCAL"
        " WHERE ID_NOTA_FISCAL = :I");
    antes.ParamByName("I")->SetValue(id);
    antes.Open();
    auto v = [&](const char* col) { return antes.FieldByName(col)->Value(); };
    const rtl::Variant situacao = v("SITUACAO"), forma = v("FORMA_EMISSAO"),
                       chave = v("CHAVE_ACESSO"), codigo = v("CODIGO_NUMERICO"),
                       data = v("DATA_CONTINGENCIA"),
                       justificativa = v("JUSTIFICATIVA_CONTINGENCIA"), origemAntes = v("ORIGEM");
    const std::int64_t nota = GerarNFe(db, c.Arg(0).AsInteger());
    Exec(db, "DELETE FROM ZELTA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL = :I", {{"I", id}});
    Exec(db,
         "UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = :SITUACAO, FORMA_EMISSAO = :FORMA_EMISSAO,"
         " CHAVE_ACESSO = :CHAVE_ACESSO, CODIGO_NUMERICO = :CODIGO_NUMERICO,"
         " DATA_CONTINGENCIA = :DATA_CONTINGENCIA,"
         " JUSTIFICATIVA_CONTINGENCIA = :JUSTIFICATIVA_CONTINGENCIA, ORIGEM = :ORIGEM"
         " WHERE ID_NOTA_FISCAL = :I",
         {{"SITUACAO", situacao},
          {"FORMA_EMISSAO", forma},
          {"CHAVE_ACESSO", chave},
          {"CODIGO_NUMERICO", codigo},
          {"DATA_CONTINGENCIA", data},
          {"JUSTIFICATIVA_CONTINGENCIA", justificativa},
          {"ORIGEM", origemAntes},
          {"I", id}});
    return rtl::Variant(nota);
  });
  reg.Register("ZELTA_NFE.PKG_NOTA_FISCAL.GERAR_ITEM_NFE", [](data::StoredCall& c) {
    const std::string origem = Texto(Scalar(c.Database(),
                                            "SELECT ORIGEM FROM ZELTA_NFE.NOTA_FISCAL"
                                            " WHERE ID_NOTA_FISCAL = :I",
                                            {{"I", c.Arg(0)}}));
    if (!origem.empty() && origem != "F")
      GeraItemOrigem(c.Database(), c.Arg(0).AsInteger(), origem, c.Arg(1).AsInteger(),
                     static_cast<int>(c.Arg(2).AsInteger()));
    else
      GeraItem(c.Database(), c.Arg(0).AsInteger(), c.Arg(1).AsInteger(),
               static_cast<int>(c.Arg(2).AsInteger()));
    return rtl::Variant();
  });
  reg.Register("ZELTA_NFE.PKG_NOTA_FISCAL.DENEGAR_NFE_FACADE", [](data::StoredCall& c) {
    if (Exec(c.Database(),
             "UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'G' WHERE ID_NOTA_FISCAL = :I",
             {{"I", c.Arg(0)}}) == 0)
      data::RaiseApplicationError(20001, "Nota fiscal " + Texto(c.Arg(0)) + " não encontrada.");
    // Its outbound invoice is denied with it.
    Exec(c.Database(),
         "UPDATE ZELTA_MAT.NOTA_SAIDA SET SITUACAO = 'R'"
         " WHERE ID_NOTA_FISCAL = :I AND NVL(SITUACAO, 'G') <> 'C'",
         {{"I", c.Arg(0)}});
    return rtl::Variant();
  });
  reg.Register("ZELTA_NFE.PKG_NOTA_FISCAL.VALIDAREGRATRANSPORTADORA", [](data::StoredCall& c) {
    data::TQuery q(&c.Database());
    q.SetSQLText(
        "SELECT NVL(MODALIDADE_FRETE, 9) MODALIDADE, TRANSP_CPF_CNPJ"
        "  FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :I");
    q.ParamByName("I")->SetValue(c.Arg(0));
    q.Open();
    if (!q.IsEmpty() && q.FieldByName("MODALIDADE")->AsInteger() != 9 &&
        q.FieldByName("MODALIDADE")->AsInteger() != 3 && q.FieldByName("TRANSP_CPF_CNPJ")->IsNull())
      data::RaiseApplicationError(
          20003, "A modalidade de frete da nota exige o CNPJ ou CPF da transportadora.");
    return rtl::Variant();
  });
}

}  // namespace hostdb
