#include "inbound/import/RegrasItemImportacaoXml.h"

#include "frame/routines/Consulta.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"

namespace importacaoxml {

namespace {

constexpr const char* kMaterialBloqueado = "Material não existe ou está bloqueado!";

double Numero(const rtl::Variant& v) {
  return v.IsNull() ? 0 : v.AsFloat();
}

std::string Texto(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}

double Codigo(const std::string& texto) {
  return rtl::StrToFloatDef(rtl::Trim(texto), 0);
}

bool Vazio(const rtl::Variant& v) {
  return v.IsNull() || rtl::Trim(v.AsString()).empty();
}

Recusa Informacao(const std::string& texto, const std::string& titulo) {
  return {FormaRecusa::Informacao, texto, titulo, {}};
}

const char* Cauda(int digitoEntrada) {
  switch (digitoEntrada) {
    case 1:
      return " está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para "
             "utilização Dentro do Estado! Por favor, verifique!";
    case 2:
      return " está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para "
             "utilização Fora do Estado! Por favor, verifique!";
    default:
      return " está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para "
             "utilização em Exportação! Por favor, verifique!";
  }
}

// The linked orders' year/number texts as :OC0, :OC1 ... with their binds.
struct Ordens {
  std::string lista;
  std::vector<std::pair<std::string, rtl::Variant>> valores;
};
Ordens OrdensVinculadas(const std::vector<std::string>& linhas) {
  Ordens o;
  for (const std::string& linha : linhas) {
    const std::string ordem = rtl::Trim(linha);
    if (ordem.empty()) continue;
    const std::string nome = "OC" + std::to_string(o.valores.size());
    o.lista += (o.lista.empty() ? ":" : ", :") + nome;
    o.valores.emplace_back(nome, ordem);
  }
  return o;
}

// The first row of a statement with the orders' binds besides the named ones.
std::vector<rtl::Variant> PrimeiraLinha(const std::string& sql, const Ordens& ordens,
                                        TValoresConsulta outros) {
  data::TQuery q(&Database1());
  q.SetSQLText(sql);
  for (const auto& [nome, valor] : outros)
    if (data::TParam* p = q.Params().FindParam(nome)) p->SetValue(valor);
  for (const auto& [nome, valor] : ordens.valores) q.ParamByName(nome)->SetValue(valor);
  q.Open();
  std::vector<rtl::Variant> linha;
  if (!q.Eof())
    for (data::TField* f : q.Fields()) linha.push_back(f->Value());
  q.Close();
  return linha;
}

// The supplier by the issuer's CNPJ in the supplier register itself (0 when none).
double FornecedorPorCgc(const std::string& cnpj) {
  return Numero(
      ValorConsulta("SELECT MIN(CODIGO_FORNECEDOR) FROM ZELTA_MAT.FORNECEDOR WHERE CGC = :CNPJ",
                    {{"CNPJ", cnpj}}));
}

const char* kCondicaoRemessa =
    "  FROM ZELTA_MAT.NOTA_SAIDA S\n"
    "  JOIN ZELTA_VEN.CATEGORIA_PEDIDO CP\n"
    "    ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = S.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "  JOIN ZELTA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = S.CODIGO_CLIENTE\n"
    "  JOIN ZELTA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = CL.ID_ENTIDADE\n"
    " WHERE S.NOTA_SAIDA = :NOTA AND S.SITUACAO = 'I' AND CP.REMESSA_ARMAZENAGEM = 1\n"
    "   AND F.CODIGO_FORNECEDOR = :FORNECEDOR\n"
    "   AND EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I\n"
    "                 JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "                WHERE I.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA\n"
    "                  AND P.CODIGO_MATERIAL = :MATERIAL)";

// The item table's fields by kind, as ItemImportacao holds them.
constexpr std::pair<const char*, std::string ItemImportacao::*> kCamposTexto[] = {
    {"ProdutoPara", &ItemImportacao::ProdutoPara},
    {"DescricaoProdutoPara", &ItemImportacao::DescricaoProdutoPara},
    {"UnidadeMedida", &ItemImportacao::UnidadeMedida},
    {"UnidadeMaterial", &ItemImportacao::UnidadeMaterial},
    {"UnidadeEstoque", &ItemImportacao::UnidadeEstoque},
    {"CfopDe", &ItemImportacao::CfopDe},
    {"CfopPara", &ItemImportacao::CfopPara},
    {"IcmsPara", &ItemImportacao::IcmsPara},
    {"IpiPara", &ItemImportacao::IpiPara},
    {"CofinsPara", &ItemImportacao::CofinsPara}};
constexpr std::pair<const char*, double ItemImportacao::*> kCamposNumero[] = {
    {"ProdutoQtde", &ItemImportacao::ProdutoQtde},
    {"AliquotaIcms", &ItemImportacao::AliquotaIcms},
    {"AliquotaIPI", &ItemImportacao::AliquotaIPI},
    {"AliquotaPis", &ItemImportacao::AliquotaPis},
    {"AliquotaCofins", &ItemImportacao::AliquotaCofins},
    {"AliquotaIcmsST", &ItemImportacao::AliquotaIcmsST},
    {"BaseCalculoPIS", &ItemImportacao::BaseCalculoPIS},
    {"BaseCalculoCofins", &ItemImportacao::BaseCalculoCofins},
    {"ProdutoValorLiquido", &ItemImportacao::ProdutoValorLiquido}};
constexpr std::pair<const char*, rtl::Variant ItemImportacao::*> kCamposValor[] = {
    {"FatorConversao", &ItemImportacao::FatorConversao},
    {"QuantidadeCompra", &ItemImportacao::QuantidadeCompra},
    {"QuantidadeConvertida", &ItemImportacao::QuantidadeConvertida},
    {"CodigoAlmoxarifado", &ItemImportacao::CodigoAlmoxarifado},
    {"AplicacaoDireta", &ItemImportacao::AplicacaoDireta},
    {"ReducaoIcms", &ItemImportacao::ReducaoIcms},
    {"NotaRemessa", &ItemImportacao::NotaRemessa},
    {"SequencialNotaSaida", &ItemImportacao::SequencialNotaSaida}};

bool Numerico(const data::TField& f) {
  return data::IsIntegerType(f.DataType()) || data::IsFloatType(f.DataType());
}

// The field already holds the value (an empty text and a null are the same cell).
bool Igual(const data::TField& f, const rtl::Variant& v) {
  if (f.IsNull() || v.IsNull())
    return (f.IsNull() || f.AsString().empty()) && (v.IsNull() || v.AsString().empty());
  if (Numerico(f)) return f.AsFloat() == v.AsFloat();
  return f.AsString() == v.AsString();
}

void Grava(data::TDataSet& t, data::TField& f, const rtl::Variant& v) {
  if (Igual(f, v)) return;
  if (t.State() != data::dsEdit && t.State() != data::dsInsert) t.Edit();
  f.SetValue(v);
}

}  // namespace

ItemImportacao LeItem(const data::TDataSet& tabela) {
  ItemImportacao item;
  for (const auto& [nome, membro] : kCamposTexto)
    if (const data::TField* f = tabela.FindField(nome))
      item.*membro = f->IsNull() ? "" : f->AsString();
  for (const auto& [nome, membro] : kCamposNumero)
    if (const data::TField* f = tabela.FindField(nome))
      item.*membro = f->IsNull() ? 0 : f->AsFloat();
  for (const auto& [nome, membro] : kCamposValor)
    if (const data::TField* f = tabela.FindField(nome)) item.*membro = f->Value();
  return item;
}

void GravaItem(const ItemImportacao& item, data::TDataSet& tabela) {
  for (const auto& [nome, membro] : kCamposTexto)
    if (data::TField* f = tabela.FindField(nome))
      Grava(tabela, *f, (item.*membro).empty() ? rtl::Variant() : rtl::Variant(item.*membro));
  for (const auto& [nome, membro] : kCamposNumero)
    if (data::TField* f = tabela.FindField(nome)) {
      // An empty number was read as 0: a 0 left as it was is no change.
      if (f->IsNull() && item.*membro == 0) continue;
      Grava(tabela, *f, item.*membro);
    }
  for (const auto& [nome, membro] : kCamposValor)
    if (data::TField* f = tabela.FindField(nome)) Grava(tabela, *f, item.*membro);
}

void AplicaRecusa(const Recusa& r) {
  switch (r.forma) {
    case FormaRecusa::Nenhuma:
      return;
    case FormaRecusa::Erro:
      throw rtl::Exception(r.texto);
    case FormaRecusa::Aviso:
      vcl::MessageDlg(r.texto, vcl::mtWarning, {vcl::mbOK}, 0);
      break;
    case FormaRecusa::ErroDialogo:
      vcl::MessageDlg(r.texto, vcl::mtError, {vcl::mbOK}, 0);
      break;
    case FormaRecusa::Informacao:
      vcl::Application->MessageBox(r.texto, r.titulo, vcl::MB_ICONINFORMATION);
      break;
  }
  rtl::Abort();
}

EscolhaPesquisa BotaoPesquisaItem(int kind, const ContextoItem& c) {
  EscolhaPesquisa e;
  const bool imposto = kind == psCfop || kind == psIcms || kind == psIpi || kind == psCofins;
  if (imposto && c.vImpostoEntradaAutomatico) {
    e.inerte = true;
    return e;
  }
  e.valor = retornaPesquisa(kind, c);
  return e;
}

std::string MensagemDirecaoCfop(const ContextoItem& c, const std::string& CfopDe,
                                const std::string& CfopPara) {
  const int de = PrimeiroDigitoCfop(CfopDe);
  const int para = PrimeiroDigitoCfop(CfopPara);
  int exigido = 0;
  if (c.TipoDocumentoXML == "NFe") {
    if (de >= 5 && de <= 7) exigido = de - 4;
  } else if (!ExcecaoInterestadual(c)) {
    exigido = c.UF == c.UfDestinatario ? 1 : 2;
  }
  if (exigido == 0 || para == exigido) return {};
  return c.nNF + " - O CFOP informado " + CfopPara + Cauda(exigido);
}

void validaCfopEntrada(const ContextoItem& c, const std::string& CfopDe,
                       const std::string& CfopPara) {
  const std::string mensagem = MensagemDirecaoCfop(c, CfopDe, CfopPara);
  if (!mensagem.empty()) throw rtl::Exception(mensagem);
}

Recusa ValidaCfopPara(const ContextoItem& c, const std::string& CfopDe, const std::string& novo) {
  const double fornecedor = FornecedorPorCgc(c.CNPJEmitente);
  if (!c.Confere || rtl::Trim(novo).empty()) return {};
  ContextoPesquisa item = c;
  item.CfopDe = CfopDe;
  ListaPesquisa candidatos = ListaCfopEntrada(item, fornecedor);
  data::TQuery q(&Database1());
  q.SetSQLText("SELECT COUNT(*) FROM (" + candidatos.sql + ") X WHERE X.\"Código\" = :CFOP_NOVO");
  for (int i = 0; i < candidatos.parametros.Count(); ++i)
    q.ParamByName(candidatos.parametros[i].Name())->Assign(candidatos.parametros[i]);
  q.ParamByName("CFOP_NOVO")->SetValue(Codigo(novo));
  q.Open();
  const bool encontrado = !q.Eof() && q.Fields()[0]->AsFloat() > 0;
  q.Close();
  if (encontrado) return {};
  const std::string direcao = MensagemDirecaoCfop(c, CfopDe, novo);
  if (!direcao.empty()) return {FormaRecusa::Erro, direcao, {}, {}};
  return {FormaRecusa::Aviso, "CFOP Inválido, ou não cadastrado!", {}, {}};
}

Recusa ValidaSituacaoImposto(Imposto imposto, const ContextoItem& c, const std::string& novo,
                             ItemImportacao& item) {
  if (!c.Confere || rtl::Trim(novo).empty()) return {};
  switch (imposto) {
    case Imposto::Icms:
      if (ValorConsulta("SELECT 1 FROM ZELTA_FIS.SITUACAO_TRIBUTARIA"
                        " WHERE CODIGO_SITUACAO_TRIBUTARIA = :C",
                        {{"C", novo}})
              .IsNull())
        return Informacao("ICMS inválido.", "ICMS");
      return {};
    case Imposto::Ipi:
      if (ValorConsulta("SELECT 1 FROM ZELTA_FIS.SITUACAO_TRIBUTARIA_IPI"
                        " WHERE OPERACAO = 'E' AND CODIGO_SITUACAO_IPI = :C",
                        {{"C", novo}})
              .IsNull())
        return Informacao("IPI inválido.", "IPI");
      return {};
    case Imposto::PisCofins:
      break;
  }
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT CODIGO_TIPO_TRIBUTACAO, ALIQ_PIS_NAO_CUMULATIVO, ALIQ_PIS_CUMULATIVO,\n"
      "       ALIQ_COFINS_NAO_CUMULATIVO, ALIQ_COFINS_CUMULATIVO\n"
      "  FROM ZELTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS\n"
      " WHERE OPERACAO = 'E' AND CODIGO_SITUACAO_PIS_COFINS = :C");
  q.ParamByName("C")->SetValue(novo);
  q.Open();
  if (q.Eof()) return Informacao("PIS/Cofins inválido.", "PIS/Cofins");
  const bool tributado = Numero(q.FieldByName("CODIGO_TIPO_TRIBUTACAO")->Value()) == 1;
  // The non-cumulative rate, else the cumulative one, else 0 but for a taxed situation.
  auto padrao = [&](const char* naoCumulativo, const char* cumulativo) -> std::optional<double> {
    const rtl::Variant n = q.FieldByName(naoCumulativo)->Value();
    if (!n.IsNull()) return n.AsFloat();
    const rtl::Variant cu = q.FieldByName(cumulativo)->Value();
    if (!cu.IsNull()) return cu.AsFloat();
    if (tributado) return std::nullopt;
    return 0.0;
  };
  const std::optional<double> pis = padrao("ALIQ_PIS_NAO_CUMULATIVO", "ALIQ_PIS_CUMULATIVO");
  const std::optional<double> cofins =
      padrao("ALIQ_COFINS_NAO_CUMULATIVO", "ALIQ_COFINS_CUMULATIVO");
  q.Close();
  if (pis) {
    item.AliquotaPis = *pis;
    if (item.BaseCalculoPIS == 0 && *pis > 0) item.BaseCalculoPIS = item.ProdutoValorLiquido;
  }
  if (cofins) {
    item.AliquotaCofins = *cofins;
    if (item.BaseCalculoCofins == 0 && *cofins > 0)
      item.BaseCalculoCofins = item.ProdutoValorLiquido;
  }
  return {};
}

std::optional<bool> MudancaSituacaoImposto(Imposto imposto, const ContextoItem& c,
                                           ItemImportacao& item) {
  if (imposto == Imposto::Ipi && !c.Confere) return std::nullopt;
  bool editavel = false;
  if (c.TipoDocumentoXML != "NFe") {
    rtl::Variant tipo;
    switch (imposto) {
      case Imposto::Icms:
        tipo = ValorConsulta(
            "SELECT CODIGO_TIPO_TRIBUTACAO FROM ZELTA_FIS.SITUACAO_TRIBUTARIA"
            " WHERE CODIGO_SITUACAO_TRIBUTARIA = :C",
            {{"C", item.IcmsPara}});
        break;
      case Imposto::Ipi:
        tipo = ValorConsulta(
            "SELECT CODIGO_TIPO_TRIBUTACAO FROM ZELTA_FIS.SITUACAO_TRIBUTARIA_IPI"
            " WHERE OPERACAO = 'E' AND CODIGO_SITUACAO_IPI = :C",
            {{"C", item.IpiPara}});
        break;
      case Imposto::PisCofins:
        tipo = ValorConsulta(
            "SELECT CODIGO_TIPO_TRIBUTACAO FROM ZELTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS"
            " WHERE CODIGO_SITUACAO_PIS_COFINS = :C",
            {{"C", item.CofinsPara}});
        break;
    }
    editavel = Numero(tipo) == 1;
    if (!editavel) switch (imposto) {
        case Imposto::Icms:
          item.AliquotaIcms = 0;
          break;
        case Imposto::Ipi:
          item.AliquotaIPI = 0;
          break;
        case Imposto::PisCofins:
          item.AliquotaCofins = 0;
          item.AliquotaPis = 0;
          break;
      }
  }
  if (imposto == Imposto::PisCofins && c.permiteAlterarAliqPISCOFINS) editavel = true;
  return editavel;
}

Recusa ValidaReducaoIcms(const ContextoItem& c, const rtl::Variant& digitado,
                         ItemImportacao& item) {
  if (Vazio(digitado)) return {};
  if (item.IcmsPara == "020" || item.IcmsPara == "070") return {};
  const std::string texto =
      "Não é possível informar o % Redução para o ICMS Informado. Por Favor, Verifique!";
  if (c.ImportacaoAutomatica) return {FormaRecusa::Erro, texto, {}, {}};
  item.ReducaoIcms = rtl::Variant();
  return {FormaRecusa::ErroDialogo, texto, {}, "IcmsPara"};
}

Recusa ValidaNotaRemessa(const ContextoItem& c, const rtl::Variant& nota, ItemImportacao& item) {
  if (Vazio(nota)) {
    item.SequencialNotaSaida = rtl::Variant();
    return {};
  }
  const rtl::Variant chave =
      ValorConsulta(std::string("SELECT MIN(S.SEQUENCIAL_NOTA_SAIDA)\n") + kCondicaoRemessa,
                    {{"NOTA", Codigo(nota.AsString())},
                     {"FORNECEDOR", c.codigo_fornecedor},
                     {"MATERIAL", Codigo(item.ProdutoPara)}});
  item.SequencialNotaSaida = chave;
  if (chave.IsNull()) return Informacao("Nota Remessa inválido ou não localizada.", "Nota Remessa");
  return {};
}

void NovoItem(ItemImportacao& item) {
  item.AliquotaIPI = item.AliquotaPis = item.AliquotaCofins = item.AliquotaIcms =
      item.AliquotaIcmsST = 0;
}

MaterialLido LeMaterial(const std::string& produto, const std::string& unidadeDocumento,
                        double boletim) {
  MaterialLido m;
  data::TQuery q(&Database1());
  std::string sql =
      "SELECT M.NOME, M.CODIGO_UNIDADE_MEDIDA\n"
      "  FROM ZELTA_MAT.V_MATERIAL M\n"
      " WHERE M.CODIGO_MATERIAL = :MATERIAL AND M.SITUACAO = 'D'\n";
  if (boletim > 0)
    sql +=
        "   AND EXISTS (SELECT 1 FROM ZELTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM B\n"
        "                 JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = B.SEQUENCIAL_PRODUTO\n"
        "                WHERE B.ID_BOLETIM_OCORRENCIA_DEV = :BOLETIM\n"
        "                  AND P.CODIGO_MATERIAL = M.CODIGO_MATERIAL)";
  q.SetSQLText(sql);
  q.ParamByName("MATERIAL")->SetValue(Codigo(produto));
  if (boletim > 0) q.ParamByName("BOLETIM")->SetValue(boletim);
  q.Open();
  if (q.Eof()) return m;
  m.encontrado = true;
  m.nome = Texto(q.FieldByName("NOME")->Value());
  m.unidadePrincipal = Texto(q.FieldByName("CODIGO_UNIDADE_MEDIDA")->Value());
  q.Close();
  const std::string unidade = rtl::UpperCase(unidadeDocumento);
  const bool converte =
      !ValorConsulta(
           "SELECT 1 FROM ZELTA_MAT.CONVERSAO_UNIDADE C\n"
           "  JOIN ZELTA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = "
           "C.UNIDADE_MEDIDA_CONVERSAO\n"
           " WHERE C.CODIGO_MATERIAL = :MATERIAL AND C.UNIDADE_MEDIDA_CONVERSAO = :UNIDADE",
           {{"MATERIAL", Codigo(produto)}, {"UNIDADE", unidade}})
           .IsNull();
  m.unidadeEntrada = converte ? unidade : m.unidadePrincipal;
  return m;
}

std::optional<double> FatorConversaoMaterial(const std::string& material,
                                             const std::string& unidade) {
  const rtl::Variant fator = ValorConsulta(
      "SELECT FATOR_CONVERSAO FROM ZELTA_MAT.V_CONVERSAO_UNIDADE"
      " WHERE CODIGO_MATERIAL = :MATERIAL AND UNIDADE_MEDIDA_CONVERSAO = :UNIDADE",
      {{"MATERIAL", Codigo(material)}, {"UNIDADE", rtl::UpperCase(unidade)}});
  if (fator.IsNull()) return std::nullopt;
  return fator.AsFloat();
}

void AtualizaFatorConversao(ItemImportacao& item, const std::string& CodigoMaterial,
                            const std::string& UnidadeDANFE) {
  const std::optional<double> fator = FatorConversaoMaterial(CodigoMaterial, UnidadeDANFE);
  if (!fator) return;
  item.FatorConversao = *fator;
  MudancaFatorConversao(item);
}

void MudancaFatorConversao(ItemImportacao& item) {
  if (Vazio(item.FatorConversao)) return;
  item.QuantidadeCompra = item.ProdutoQtde;
  item.QuantidadeConvertida = Arredonda(3, item.FatorConversao.AsFloat() * item.ProdutoQtde);
}

Recusa ValidaUnidadeMaterial(const std::string& produto, const std::string& unidade) {
  if (!ValorConsulta("SELECT 1 FROM ZELTA_MAT.CONVERSAO_UNIDADE"
                     " WHERE CODIGO_MATERIAL = :MATERIAL AND UNIDADE_MEDIDA_CONVERSAO = :UNIDADE",
                     {{"MATERIAL", Codigo(produto)}, {"UNIDADE", unidade}})
           .IsNull())
    return {};
  return Informacao("Unidade de Medida não cadastrada para este material!", "Atenção");
}

void validaUnidadeMedida(const std::string& unidade_medida) {
  if (ValorConsulta("SELECT 1 FROM ZELTA_MAT.UNIDADE_MEDIDA WHERE CODIGO_UNIDADE_MEDIDA = :U",
                    {{"U", rtl::UpperCase(unidade_medida)}})
          .IsNull())
    throw rtl::Exception("Unidade de Medida informada não existe! Por Favor verifique!");
}

DestinoItem AlmoxarifadoAplicacao(const ContextoItem& c, const std::string& material,
                                  bool revalidacao) {
  DestinoItem d;
  const double codigo = Codigo(material);
  const Ordens ordens = OrdensVinculadas(c.ordensCompra);
  auto toma = [&d](const std::vector<rtl::Variant>& linha) {
    if (linha.empty()) return false;
    d.aplicacaoDireta = static_cast<int>(Numero(linha[0]));
    d.almoxarifado = Numero(linha[1]);
    d.empresa = linha[2];
    return true;
  };
  if (!ordens.lista.empty() && c.ordemCompraDireta != 0) {
    // The order item says where the material goes; it enters the material's warehouse.
    toma(PrimeiraLinha(
        "SELECT CASE I.TIPO_APLICACAO WHEN 'A' THEN 1 WHEN 'E' THEN 0"
        "            ELSE M.APLICACAO_DIRETA END APLICACAO,\n"
        "       M.CODIGO_ALMOXARIFADO, VA.CODIGO_EMPRESA\n"
        "  FROM ZELTA_MAT.MATERIAL M\n"
        "  JOIN ZELTA_MAT.ITEM_COMPRA I ON I.CODIGO_MATERIAL = M.CODIGO_MATERIAL\n"
        "  JOIN ZELTA_MAT.ORDEM_COMPRA O ON O.SEQUENCIAL_ORDEM_COMPRA = I.SEQUENCIAL_ORDEM_COMPRA\n"
        "  JOIN ZELTA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO\n"
        "  LEFT JOIN ZELTA_MAT.V_ALMOXARIFADO VA ON VA.CODIGO_ALMOXARIFADO = "
        "M.CODIGO_ALMOXARIFADO\n"
        " WHERE M.CODIGO_MATERIAL = :MATERIAL AND A.CODIGO_EMPRESA = :EMPRESA\n"
        "   AND (:REVALIDACAO = 0 OR O.CODIGO_EMPRESA = :EMPRESA)\n"
        "   AND O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA IN (" +
            ordens.lista + ")\n ORDER BY I.SEQUENCIAL_ITEM_COMPRA",
        ordens,
        {{"MATERIAL", codigo},
         {"EMPRESA", c.CodigoEmpresa},
         {"REVALIDACAO", revalidacao ? 1 : 0}}));
    if (!revalidacao) d.empresa = rtl::Variant();
    return d;
  }
  if (!ordens.lista.empty()) {
    // The purchase request behind the order item: kind 2 is a direct application.
    if (toma(PrimeiraLinha(
            "SELECT CASE WHEN S.TIPO = 2 THEN 1 ELSE 0 END APLICACAO,\n"
            "       NVL(S.CODIGO_ALMOXARIFADO, M.CODIGO_ALMOXARIFADO) ALMOXARIFADO,"
            " O.CODIGO_EMPRESA\n"
            "  FROM ZELTA_MAT.MATERIAL M\n"
            "  JOIN ZELTA_MAT.ITEM_COMPRA I ON I.CODIGO_MATERIAL = M.CODIGO_MATERIAL\n"
            "  JOIN ZELTA_MAT.ORDEM_COMPRA O"
            " ON O.SEQUENCIAL_ORDEM_COMPRA = I.SEQUENCIAL_ORDEM_COMPRA\n"
            "  LEFT JOIN ZELTA_MAT.SOLICITACAO_COMPRA S ON S.ID_ITEM_COMPRA = "
            "I.SEQUENCIAL_ITEM_COMPRA\n"
            " WHERE M.CODIGO_MATERIAL = :MATERIAL\n"
            "   AND O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA IN (" +
                ordens.lista + ")\n ORDER BY I.SEQUENCIAL_ITEM_COMPRA",
            ordens, {{"MATERIAL", codigo}}))) {
      if (!revalidacao) d.empresa = rtl::Variant();
      return d;
    }
    toma(
        PrimeiraLinha("SELECT APLICACAO_DIRETA, CODIGO_ALMOXARIFADO, NULL EMPRESA\n"
                      "  FROM ZELTA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :MATERIAL",
                      {}, {{"MATERIAL", codigo}}));
    return d;
  }
  // No linked orders: the material's own warehouse when it is the company's; else the lowest
  // of the company's (or shared) warehouses holding its stock, else its own after all.
  const std::vector<rtl::Variant> proprio = PrimeiraLinha(
      "SELECT M.APLICACAO_DIRETA, M.CODIGO_ALMOXARIFADO, VA.CODIGO_EMPRESA\n"
      "  FROM ZELTA_MAT.MATERIAL M\n"
      "  LEFT JOIN ZELTA_MAT.V_ALMOXARIFADO VA ON VA.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO\n"
      " WHERE M.CODIGO_MATERIAL = :MATERIAL",
      {}, {{"MATERIAL", codigo}});
  if (!toma(proprio)) return d;
  if (proprio[2].IsNull() || Numero(proprio[2]) != c.CodigoEmpresa) {
    const std::vector<rtl::Variant> comEstoque = PrimeiraLinha(
        "SELECT V.CODIGO_ALMOXARIFADO, V.CODIGO_EMPRESA\n"
        "  FROM ZELTA_MAT.V_ALMOXARIFADO V\n"
        " WHERE (V.CODIGO_EMPRESA = :EMPRESA OR V.CODIGO_EMPRESA IS NULL)\n"
        "   AND EXISTS (SELECT 1 FROM ZELTA_MAT.ESTOQUE E\n"
        "                WHERE E.CODIGO_MATERIAL = :MATERIAL\n"
        "                  AND E.CODIGO_ALMOXARIFADO = V.CODIGO_ALMOXARIFADO)\n"
        " ORDER BY V.CODIGO_ALMOXARIFADO",
        {}, {{"MATERIAL", codigo}, {"EMPRESA", c.CodigoEmpresa}});
    if (!comEstoque.empty()) {
      d.almoxarifado = Numero(comEstoque[0]);
      d.empresa = comEstoque[1];
    }
  }
  if (!revalidacao) d.empresa = rtl::Variant();
  return d;
}

Recusa MudancaProduto(const ContextoItem& c, ItemImportacao& item) {
  if (rtl::Trim(item.ProdutoPara).empty()) return {};
  const MaterialLido m = LeMaterial(item.ProdutoPara, item.UnidadeMedida);
  if (!m.encontrado) {
    item.ProdutoPara.clear();
    item.DescricaoProdutoPara.clear();
    return {FormaRecusa::Erro, kMaterialBloqueado, {}, {}};
  }
  item.DescricaoProdutoPara = m.nome;
  item.UnidadeEstoque = m.unidadePrincipal;
  if (Recusa r = ValidaUnidadeMaterial(item.ProdutoPara, m.unidadeEntrada)) return r;
  item.UnidadeMaterial = m.unidadeEntrada;
  if (!item.UnidadeMaterial.empty())
    AtualizaFatorConversao(item, item.ProdutoPara, item.UnidadeMaterial);
  const DestinoItem d = AlmoxarifadoAplicacao(c, item.ProdutoPara, false);
  item.CodigoAlmoxarifado = d.almoxarifado;
  item.AplicacaoDireta = d.aplicacaoDireta;
  // A factor for the document's own unit wins.
  AtualizaFatorConversao(item, item.ProdutoPara, item.UnidadeMedida);
  return {};
}

int AplicacaoDiretaMaterial(const std::string& material) {
  return static_cast<int>(Numero(ValorConsulta(
      "SELECT APLICACAO_DIRETA FROM ZELTA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :MATERIAL",
      {{"MATERIAL", Codigo(material)}})));
}

int AplicacaoDiretaBotaoProduto(const ContextoItem& c, const std::string& material) {
  const int propria = AplicacaoDiretaMaterial(material);
  const Ordens ordens = OrdensVinculadas(c.ordensCompra);
  if (propria != 0 || ordens.lista.empty()) return propria;
  const std::vector<rtl::Variant> pedido = PrimeiraLinha(
      "SELECT COUNT(*) FROM ZELTA_MAT.ORDEM_COMPRA O\n"
      "  JOIN ZELTA_MAT.SOLICITACAO_COMPRA S\n"
      "    ON S.NUMERO_PROCESSO = O.NUMERO_PROCESSO AND S.ANO_PROCESSO = O.ANO_PROCESSO\n"
      " WHERE O.CODIGO_FORNECEDOR = :FORNECEDOR AND S.TIPO = 2 AND S.CODIGO_MATERIAL = :MATERIAL\n"
      "   AND O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA IN (" +
          ordens.lista + ")",
      ordens, {{"FORNECEDOR", c.codFornec}, {"MATERIAL", Codigo(material)}});
  return !pedido.empty() && Numero(pedido[0]) > 0 ? 1 : 0;
}

bool PainelDistribuicaoVisivel(const ItemImportacao& item) {
  return Numero(item.AplicacaoDireta) == 1;
}

std::string FiltroDistribuicao(const std::string& ProdutoPara) {
  return "ProdutoPara = " + ProdutoPara;
}

ResultadoRevalidacao revalidaProdutos(const ContextoItem& c, std::vector<ItemImportacao>& itens,
                                      size_t atual) {
  ResultadoRevalidacao r;
  if (atual >= itens.size() || rtl::Trim(itens[atual].ProdutoPara).empty()) return r;
  const double boletim = c.solicita_boletim_ocorrencia == 1 ? c.idBoletimOcorrencia : 0;
  for (size_t i = 0; i < itens.size(); ++i) {
    ItemImportacao& item = itens[i];
    if (rtl::Trim(item.ProdutoPara).empty()) continue;
    const MaterialLido m = LeMaterial(item.ProdutoPara, item.UnidadeMedida, boletim);
    if (!m.encontrado) {
      if (c.ImportacaoAutomatica) throw rtl::Exception(kMaterialBloqueado);
      vcl::Application->MessageBox(kMaterialBloqueado, "Material", vcl::MB_ICONINFORMATION);
      item.ProdutoPara.clear();
      item.DescricaoProdutoPara.clear();
      r.limpos.push_back(i);
      continue;
    }
    item.DescricaoProdutoPara = m.nome;
    item.UnidadeEstoque = m.unidadePrincipal;
    AplicaRecusa(ValidaUnidadeMaterial(item.ProdutoPara, m.unidadeEntrada));
    item.UnidadeMaterial = m.unidadeEntrada;
    if (!item.UnidadeMaterial.empty())
      AtualizaFatorConversao(item, item.ProdutoPara, item.UnidadeMaterial);
    const DestinoItem d = AlmoxarifadoAplicacao(c, item.ProdutoPara, true);
    // A warehouse of another company is not taken; the flag is.
    if (!d.empresa.IsNull() && Numero(d.empresa) == c.CodigoEmpresa)
      item.CodigoAlmoxarifado = d.almoxarifado;
    item.AplicacaoDireta = d.aplicacaoDireta;
    AtualizaFatorConversao(item, item.ProdutoPara, item.UnidadeMedida);
    if (d.aplicacaoDireta == 1) r.distribuir.push_back(i);
  }
  return r;
}

}  // namespace importacaoxml
