#!/usr/bin/env python3
"""Writes sysdata.ini, the default system data shipped with the program
(GBK, CR LF), in the form the program itself writes it back.

Unit weights are the theoretical weights of the product standards where they
list the diameter: GB/T 1499.1-2017 (plain bars, 6 to 22), GB/T 1499.2-2018
(ribbed bars, 6 to 50) and, for 6.5 mm, GB 1499.1-2008.  Diameters no
standard lists take 0.00617 * d^2 kg/m rounded to 3 decimals (half up),
except 4 mm, whose customary table value 0.1 is kept.  Each floor's anchorage and lap
multiples go into a section of their own beside the floor lines, which keep
the four fields older versions read.  Table rows are in the order
the program keeps them: floors and classes by the code's text, weights by
the diameter's text.
"""
from decimal import Decimal, ROUND_HALF_UP
from pathlib import Path


def num(value):
    text = format(Decimal(str(value)).normalize(), 'f')
    return text


# Theoretical weights (kg/m) of the product standards, as printed.
STANDARD_WEIGHTS = {
    '6': '0.222', '6.5': '0.260', '8': '0.395', '10': '0.617', '12': '0.888', '14': '1.21',
    '16': '1.58', '18': '2.00', '20': '2.47', '22': '2.98', '25': '3.85', '28': '4.83',
    '32': '6.31', '36': '7.99', '40': '9.87', '50': '15.42',
}


def weight(d):
    if num(d) in STANDARD_WEIGHTS:
        return Decimal(STANDARD_WEIGHTS[num(d)])
    if d == 4:
        return Decimal('0.1')
    return (Decimal('0.00617') * Decimal(str(d)) ** 2).quantize(Decimal('0.001'), ROUND_HALF_UP)


def text_key(s):
    return s.upper().encode('gbk')


FLOOR_NAMES = ['第一层', '第二层', '第三层', '第四层', '第五层',
               '第六层', '第七层', '第八层', '第九层', '第十层']
FLOORS = [(i + 1, 3300, FLOOR_NAMES[i], 1) for i in range(10)]

# Anchorage La and lap Le multiples of every floor, grade groups A, B, L, C,
# D, and the concrete grade they are for: the program's built-in defaults
# (src/project/default_sys_data.h gives each value's source; a test keeps the
# two in step).
MULTIPLES = [(35, 49), (33, 46), (30, 35), (40, 56), (49, 69)]
CONCRETE = 'C30'

# code, name, cover (mm), quota number; every class line also gets splice
# type 0 and minimum diameter 20.  The quota numbers are the program's own
# series beside the joint codes 4-4-42 and 4-4-43 below, one per class so
# that each class's weight is a row of its own in 套定额表; no quota book is
# behind them: a project sets its region's numbers in 构件分类.  The program's
# built-in classes (src/project/default_sys_data.cpp) are the same.
CLASSES = [(0, '基础', 70, '4-4-2'), (1, '柱', 25, '4-4-3'), (-1, '桩', 70, '4-4-1'),
           (2, '梁', 25, '4-4-4'), (3, '墙', 15, '4-4-5'), (4, '板', 15, '4-4-6'),
           (5, '楼梯', 15, '4-4-7'), (6, '阳台', 15, '4-4-8'), (7, '构造柱', 15, '4-4-9'),
           (8, '圈梁', 25, '4-4-10')]
MINOR = [(9, '过梁', 25, '4-4-11'), (10, '雨篷', 15, '4-4-12'), (11, '挑檐', 15, '4-4-13')]
MAIN_STRUCTURE = [c for c in CLASSES if c[0] in (-1, 0, 1, 2, 3, 4)]
MINOR_ALL = [c for c in CLASSES if c[0] in (5, 6, 7, 8)] + MINOR

# type, name, quota code, length in d (0: a joint that adds no length).
# Flash butt welds and threaded couplers take the next numbers of the joint
# series (the program's own, like the class numbers above), so that they are
# never quoted as electroslag welds.
SPLICES = [(1, '绑扎', '', 35), (2, '电焊接头', '4-4-42', 10), (3, '电渣压力焊', '4-4-43', 0),
           (4, '闪光对焊', '4-4-44', 0), (5, '直螺纹连接', '4-4-45', 0)]

DIAMETERS = [Decimal(d) for d in range(3, 51)] + [Decimal('6.5')]
TWISTED = [('5', '0.16'), ('6.5', '0.234'), ('8', '0.331'), ('10', '0.491')]

CYSZ = [
    ('尾数进位阀值', 'WSJWXS', '0.1'),
    ('通长筋计算搭接长度(定尺)mm', 'TCDJ', '9000'),
    ('架立筋搭接长度(mm,不大于80时为d的倍数)', 'JLjDjcd', '150'),
    ('墙竖向筋顶部弯折长度(d)', 'QSxjWZCd', '12'),
    ('墙竖向筋距边距离(@为间距)', 'QSxjZBJj', '@'),
    ('板底筋锚固长度(d)', 'BanDjMgcd', '15'),
    ('板筋距梁边距离mm', 'BanjLBJj', '100'),
    ('钢筋长度取整模数mm', 'GjQzms', '10'),
    ('损耗系数(d<=10)', 'SHXSL10', '1.01'),
    ('损耗系数(d>10)', 'SHXSG10', '1.01'),
    ('主梁上部筋最小弯折长度(d)', 'ZLSBWZCD', '15'),
    # 15d bend at an end support: 22G101-1 (frame beam end supports).
    ('主梁下部筋最小弯折长度(d)', 'ZLXBWZCD', '15'),
    ('主梁最小锚固系数', 'ZLMINMGXS', '0.4'),
    ('几何尺寸计算', None, None),
    ('180度弯钩增加长度(d)', 'JHWGCD', '6.25'),
    # At least 5d straight after a stirrup hook: GB 50010-2010 9.2.9, 22G101-1.
    ('普通箍筋弯钩平直段长度(d)', 'JHGPWGCD', '5'),
    ('抗震箍筋弯钩平直段长度(d)', 'JHGKWGCD', '10'),
    ('抗扭箍筋弯钩增加长度(d)', 'JHGNWGCD', '17.5'),
    ('下料尺寸计算', None, None),
    ('180度弯钩增加长度(d)', 'DLWGCD', '6.25'),
    ('普通箍筋弯钩增加长度(d)', 'DLGPWGCD', '5.5'),
    ('抗震箍筋弯钩增加长度(d)', 'DLGKWGCD', '11.5'),
    ('抗扭箍筋弯钩增加长度(d)', 'DLGNWGCD', '17.5'),
    ('一级钢45度弯折调整值(d)', 'DLWZTZ145', '0.55'),
    ('二级钢45度弯折调整值(d)', 'DLWZTZ245', '0.55'),
    ('三级钢45度弯折调整值(d)', 'DLWZTZ345', '0.55'),
    ('一级钢90度弯折调整值(d)', 'DLWZTZ190', '1.75'),
    ('二级钢90度弯折调整值(d)', 'DLWZTZ290', '2.08'),
    ('三级钢90度弯折调整值(d)', 'DLWZTZ390', '2.29'),
    ('一级钢135度弯折调整值(d)', 'DLWZTZ1135', '0.38'),
    ('二级钢135度弯折调整值(d)', 'DLWZTZ2135', '0.11'),
    ('三级钢135度弯折调整值(d)', 'DLWZTZ3135', '-0.07'),
    ('普通箍筋按外皮调整值(一级钢,d)', 'DLGPWGCD1', '5'),
    ('普通箍筋按外皮调整值(二级钢,d)', 'DLGPWGCD2', '6'),
    ('抗震箍筋按外皮调整值(一级钢,d)', 'DLGKWGCD1', '16'),
    ('抗震箍筋按外皮调整值(二级钢,d)', 'DLGKWGCD2', '18'),
    ('抗扭箍筋按外皮调整值(一级钢,d)', 'DLGNWGCD1', '35'),
    ('抗扭箍筋按外皮调整值(二级钢,d)', 'DLGNWGCD2', '35'),
    # Cutting optimisation (下料优化).  Straight bars come in fixed 9 m and
    # 12 m lengths (reference/rebar-rules.md section 5, W35); a length may
    # add ":price" (元/t) and "#count" (bars available).  Bars are sheared,
    # so no kerf by default; an offcut under 500 mm is treated as scrap.
    ('下料优化', None, None),
    ('下料定尺长度mm(逗号分隔,长度:元/吨单价,长度#可用根数)', 'XLDCCD', "'9000,12000'"),
    ('下料锯缝宽度mm', 'XLJFKD', '0'),
    ('下料最小可用余料长度mm', 'XLZXYL', '500'),
    ('余料留作备料(1是,0否)', 'XLYLLY', '0'),
    ('其他', None, None),
    ('箍筋最小保护层mm', 'GjMinBhchd', '10'),
    ('拉筋弯钩长度1(d)', 'GjLjH1', '10'),
    ('拉筋弯钩长度2(d)', 'GjLjH2', '10'),
]

CY_GJSM = ['上部通长筋', '下部钢筋', '支座负筋', '架立筋', '腰筋', '拉筋', '箍筋',
           '附加箍筋', '吊筋', '分布筋', '插筋']
CY_GHZJ = ['A6@200', 'A8@200', 'A8@150', 'A8@100', 'A10@200', 'A10@150', 'A12@200',
           'B12', 'B14', 'B16', 'B18', 'B20', 'B22', 'B25', 'C12', 'C16', 'C20', 'C25']


def class_lines(rows):
    rows = sorted(rows, key=lambda r: text_key(str(r[0])))
    return [f'{c};{n};{num(b)};{q};0;20' for c, n, b, q in rows]


def cysz_line(desc, name, value):
    if name is None:
        return '{' + desc + '}'
    return '{' + desc + '}     ' + name + '=' + value + ';'


def build():
    floors = sorted(FLOORS, key=lambda r: text_key(str(r[0])))
    out = ['[楼层定义表(层号;层高;楼层说明;相同层数)]']
    out += [f'{c};{num(h)};{n};{x}' for c, h, n, x in floors]
    out += ['', '[楼层锚固搭接表(层号=A锚固,A搭接,B锚固,B搭接,L锚固,L搭接,C锚固,C搭接,D锚固,D搭接,砼标号)]']
    multiples = ','.join(f'{la},{le}' for la, le in MULTIPLES)
    out += [f'{c}={multiples},{CONCRETE}' for c, _, _, _ in floors]
    out += ['', '[构件分类表(分类代号;分类名称)]'] + class_lines(CLASSES)
    out += ['', '[常用缺省值]'] + [cysz_line(*row) for row in CYSZ]
    out += ['', '[组件缺省值]']
    out += ['', '[常用钢筋说明]'] + CY_GJSM
    out += ['', '[常用钢号直径间距]'] + CY_GHZJ
    out += ['', '[钢筋编号转换表(编号代码=新编号)]']
    weights = sorted(((num(d), num(weight(d))) for d in DIAMETERS), key=lambda r: text_key(r[0]))
    out += ['', '[钢筋比重表(直径;比重)]'] + [f'{d} ; {w}' for d, w in weights]
    twisted = sorted(TWISTED, key=lambda r: text_key(r[0]))
    out += ['', '[扭钢筋比重表(直径;比重)]'] + [f'{d} ; {w}' for d, w in twisted]
    out += ['', '[接头类型表(类型;名称)]'] + [f'{t};{n};{q};{num(c)}' for t, n, q, c in SPLICES]
    out += ['', '[构件分类总表]'] + class_lines(CLASSES + MINOR)
    out += ['', '[构件分类表(主体结构)]'] + class_lines(MAIN_STRUCTURE)
    out += ['', '[构件分类表(零星构件)]'] + class_lines(MINOR_ALL)
    out += ['', '[构件分类表(自定义)]']
    out += ['', '[系统参数]', '保存计算结果=1', '箍筋分开统计=1', '计算方式=0', '板钢筋表合并方式=0',
            '小数取整方式=0', '平法梁初始值=0', '平法梁负筋长度不含支座=0', '平法梁底筋连通=0',
            '剪力墙水平筋扣加筋=0', '集水坑初始值=0', '分批搭接初始值=0', '板筋深入梁内=0',
            '自动备份间隔=10', '保留备份文件=1', '打印文字方向=1', '表格定义文件=SysGrid.Gdf']
    out += ['', '[报警参数]', '最大参数值=50000', '最大钢号=6', '最大直径=30', '最大间距=600',
            '最大重量=10000', '最小重量=10']
    out += ['', '[最近的文件]']
    out += ['', '[颜色方案]', '空参数颜色=16777215', '已填参数颜色=65535']
    return ''.join(line + '\r\n' for line in out)


if __name__ == '__main__':
    Path(__file__).with_name('sysdata.ini').write_bytes(build().encode('gbk'))
